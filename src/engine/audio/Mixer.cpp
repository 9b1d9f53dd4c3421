/*
 * Wraps SDL_mixer: opens the device, decodes effects once and keeps them by name, and plays them
 * on a fixed set of channels beside one piece of music. Each channel remembers the id it was last
 * given, which is how stopEffect finds its sound.
 */
#include "engine/audio/Mixer.h"

#include "engine/files/Files.h"
#include "foundation/error.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
/// 23 ms: short enough that a sound seems to come with its tap.
constexpr int BufferSamples = 1024;
constexpr int AllChannels = -1;
constexpr int FirstFreeChannel = -1;
constexpr int Forever = -1;

int mixerVolume(float volume)
{
    // Scales to SDL_mixer's whole steps, of which 128 is the loudest: 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<Mixer> Mixer::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // SDL converts the finished mix if the device differs; resampling each piece would click where it loops.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) != 0) {
        // Balances the SDL_InitSubSystem above, since no Mixer will exist whose destructor could
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer()
{
    // Sounds must be freed while the device is still open, so both go before Mix_CloseAudio.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk& Mixer::loadEffect(const std::string& name)
{
    auto& effect = effects[name];
    // A failed decode leaves a null entry behind, so the next request for that name tries again.
    if (!effect)
        effect.reset(Mix_LoadWAV(Files::instance().locate(name).c_str()));
    if (!effect)
        throw libp::error("Mixer::loadEffect() cannot decode " + name + ": " + Mix_GetError());
    return *effect;
}

void Mixer::playEffect(const std::string& name, bool loop, unsigned int id)
{
    // The last argument counts extra rounds, so 0 plays the effect once. The result is -1 when no
    // channel is free.
    const int channel = Mix_PlayChannel(FirstFreeChannel, &loadEffect(name), loop ? Forever : 0);
    if (channel >= 0)
        channelEffects[channel] = id;
}

void Mixer::stopEffect(unsigned int id)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // An id stays after its effect ends, until the channel is used again; halting an idle
        // channel does nothing.
        if (channelEffects[channel] == id)
            Mix_HaltChannel(channel);
    }
}

void Mixer::stopAllEffects()
{
    Mix_HaltChannel(AllChannels);
}

void Mixer::playMusic(const std::string& path, bool loop)
{
    std::unique_ptr<Mix_Music, Free> next(Mix_LoadMUS(path.c_str()));
    if (!next || Mix_PlayMusic(next.get(), loop ? Forever : 0) != 0)
        throw libp::error("Mixer::playMusic() cannot decode " + path + ": " + Mix_GetError());
    // The old piece is freed only now that the new one plays; a file that cannot be loaded leaves
    // the old music running.
    music = std::move(next);
}

void Mixer::stopMusic()
{
    Mix_HaltMusic();
}

void Mixer::setVolumes(float ofMusic, float ofEffects)
{
    Mix_VolumeMusic(mixerVolume(ofMusic));
    Mix_Volume(AllChannels, mixerVolume(ofEffects));
}

} // namespace engine

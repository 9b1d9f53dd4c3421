/*
 * Keeps the volumes, the music's name and the effect ids, and leaves the sounding itself to a
 * Mixer that is opened on first need. The mixer stays null without a device, so calls check it
 * before they use it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// Anything that is not a number counts as silence.
float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance()
{
    static Audio audio;
    return audio;
}

void Audio::reset()
{
    mixer.reset();
    // Lets the next sound try the device again. The effect ids run on, so an id from before the
    // reset doesn't match a newer effect.
    triedDevice = false;
    musicVolume = 1;
    effectsVolume = 1;
    musicName.clear();
}

bool Audio::hasDevice()
{
    if (!triedDevice) {
        // Set before the attempt, so a machine without a device is asked once and not at every
        // sound.
        triedDevice = true;
        mixer = Mixer::open();
        // Volumes set before the device was open take effect here.
        applyVolumes();
    }
    return mixer != nullptr;
}

void Audio::preloadEffect(const std::string& name)
{
    if (hasDevice())
        mixer->loadEffect(name);
    else
        Files::instance().locate(name);
}

Audio::EffectId Audio::playEffect(const std::string& name, bool loop)
{
    // Comes first so that an effect that fails to load throws before it gets an id or reaches the
    // observer.
    preloadEffect(name);
    const EffectId id = ++lastEffectId;
    if (mixer)
        mixer->playEffect(name, loop, id);
    if (observer)
        observer(name, loop);
    return id;
}

void Audio::stopEffect(EffectId id)
{
    if (mixer)
        mixer->stopEffect(id);
}

void Audio::stopAllEffects()
{
    if (mixer)
        mixer->stopAllEffects();
}

void Audio::playMusic(const std::string& name, bool loop)
{
    const std::string path = Files::instance().locate(name);
    if (hasDevice())
        mixer->playMusic(path, loop);
    // Reached only once the mixer has accepted the piece; after an exception the old name stands.
    musicName = name;
    if (observer)
        observer(name, loop);
}

void Audio::stopMusic()
{
    if (mixer)
        mixer->stopMusic();
    musicName.clear();
}

void Audio::setMusicVolume(float volume)
{
    musicVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume = clampVolume(volume);
    applyVolumes();
}

void Audio::applyVolumes()
{
    if (mixer)
        mixer->setVolumes(musicVolume, effectsVolume);
}

} // namespace engine

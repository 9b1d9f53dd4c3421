#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// The open sound device and the sounds decoded for it. Only one can exist at a time; see Audio.
class Mixer {
public:
    /// Null if the machine has no sound device.
    static std::unique_ptr<Mixer> open();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes a package file the first time it is asked for.
    Mix_Chunk& loadEffect(const std::string& name);
    /// The effect is dropped if every channel is busy.
    void playEffect(const std::string& name, bool loop, unsigned int id);
    void stopEffect(unsigned int id);
    void stopAllEffects();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();

    void setVolumes(float ofMusic, float ofEffects);

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* piece) const { Mix_FreeMusic(piece); }
    };

    static constexpr int ChannelCount = 32;

    Mixer() = default;

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::unique_ptr<Mix_Music, Free> music;
    /// The id of the effect that each channel played last.
    std::array<unsigned int, ChannelCount> channelEffects{};
};

} // namespace engine

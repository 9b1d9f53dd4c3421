#pragma once

#include <string>

/// The game's one way to sound. It remembers nothing: the player's volumes are in AppConf.
class AudioHandle {
public:
    static constexpr unsigned int NoEffect = 0;

    static AudioHandle* instance();

    /// The engine opens and closes the sound device itself, so these two have nothing to do.
    void init() {}
    void cleanup() {}

    /// From 0 to 1.
    void setBackgroundVolume(float volume);
    void setEffectVolume(float volume);

    void playBackground(const std::string& file, bool loop);
    /// Returns the engine's id of the effect. An empty name plays nothing and gives `NoEffect`.
    unsigned int playEffect(const std::string& file, bool loop = false);

    void stopBackground();
    void stopEffects();

private:
    AudioHandle() = default;
};

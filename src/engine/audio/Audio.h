#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// Plays the package's sound files: one piece of music and many effects at once. The sound device is opened
/// on first use. Without one everything works in silence, and a missing file is still an error.
class Audio {
public:
    /// Never 0, so callers may use 0 for "none".
    using EffectId = unsigned int;
    using Observer = std::function<void(const std::string& name, bool loop)>;

    static Audio& instance();
    ~Audio();

    /// Stops and forgets all sounds, closes the device and restores full volume. The observer stays.
    void reset();

    bool hasDevice();

    /// Decodes an effect now, so that playing it doesn't cost a frame.
    void preloadEffect(const std::string& name);
    EffectId playEffect(const std::string& name, bool loop = false);
    /// Does nothing if the effect is over.
    void stopEffect(EffectId id);
    void stopAllEffects();

    /// Replaces the music. A loop has no gap if the MP3 file states its encoder's padding, as LAME's do.
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    /// The music last started; empty once it has been stopped.
    const std::string& getMusicName() const { return musicName; }

    /// Volumes run from 0 to 1 and also apply to what is already playing.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume; }

    /// Told of every effect and piece of music that starts, with or without a device.
    void setObserver(Observer newObserver) { observer = std::move(newObserver); }

private:
    Audio();

    void applyVolumes();

    std::unique_ptr<Mixer> mixer;
    bool triedDevice = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    EffectId lastEffectId = 0;
    std::string musicName;
    Observer observer;
};

} // namespace engine

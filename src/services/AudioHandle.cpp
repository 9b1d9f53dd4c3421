/*
 * Passes the game's sound requests on to the engine's Audio object and keeps no state itself.
 */
#include "services/AudioHandle.h"

#include "engine/audio/Audio.h"

using engine::Audio;

AudioHandle* AudioHandle::instance()
{
    static AudioHandle handle;
    return &handle;
}

void AudioHandle::setBackgroundVolume(float volume)
{
    Audio::instance().setMusicVolume(volume);
}

void AudioHandle::setEffectVolume(float volume)
{
    Audio::instance().setEffectsVolume(volume);
}

void AudioHandle::playBackground(const std::string& file, bool loop)
{
    Audio::instance().playMusic(file, loop);
}

unsigned int AudioHandle::playEffect(const std::string& file, bool loop)
{
    // An empty name is answered here without asking the engine, so callers may pass one on where
    // an action has no sound.
    return file.empty() ? NoEffect : Audio::instance().playEffect(file, loop);
}

void AudioHandle::stopBackground()
{
    Audio::instance().stopMusic();
}

void AudioHandle::stopEffects()
{
    Audio::instance().stopAllEffects();
}

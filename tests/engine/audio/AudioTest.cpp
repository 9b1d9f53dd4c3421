/*
 * Plays an encoded sine tone through the real mixer and measures what comes out. SDL's disk driver
 * appends the mix to a file, listen() waits until enough new samples are there, and loudness()
 * turns them into a level relative to the tone. The environment has to be set before the first
 * sound opens the device.
 */
#include "engine/audio/Audio.h"

#include "engine/files/Files.h"
#include "support/ErrorMatchers.h"
#include "support/SoundLog.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int SampleRate = 44100;
constexpr int ToneSamples = SampleRate / 5;
// 100 samples at 44,100 a second give a tone of 441 Hz.
constexpr int TonePeriod = 100;
constexpr double ToneLevel = 8000;

/// Listens to the real mixer: SDL's disk driver writes what a speaker would get into a file.
class Sound : public testing::Test {
protected:
    Sound()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
        // A delay of one millisecond between writes lets the mix run faster than it would sound,
        // so tests needn't wait for real time.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Files::instance().setPackagePath(folder.path());
        encodeTone();
    }

    ~Sound() override
    {
        // Members are destroyed after this body, so the sound is reset while the folder with its
        // output still exists.
        audio.reset();
        Files::instance().reset();
    }

    /// One channel of the next `count` samples that are mixed after this call.
    std::vector<double> listen(int count) const
    {
        // Matches the interleaved 16-bit stereo in the file, so that bytes can be read straight
        // into it.
        struct Frame {
            std::int16_t left;
            std::int16_t right;
        };
        // Samples mixed before the call may not have reached the file yet. Skipping this many
        // frames keeps them out of the result.
        constexpr int StillInBuffers = 4096;
        const auto first = std::filesystem::file_size(speaker) / sizeof(Frame) + StillInBuffers;
        // The wait has no time limit: it relies on a device that keeps writing, even silence.
        while (std::filesystem::file_size(speaker) < (first + count) * sizeof(Frame))
            std::this_thread::yield();

        std::vector<Frame> frames(count);
        std::ifstream(speaker, std::ios::binary)
            .seekg(static_cast<std::streamoff>(first * sizeof(Frame)))
            .read(reinterpret_cast<char*>(frames.data()), count * static_cast<int>(sizeof(Frame)));
        std::vector<double> samples;
        for (const Frame& frame : frames)
            samples.push_back(frame.left);
        return samples;
    }

    /// How loud it is now, in multiples of the tone's own level.
    double loudness() const
    {
        double energy = 0;
        for (const double sample : listen(ToneSamples))
            energy += sample * sample;
        // The mean square of a sine is half its peak squared, so doubling it before the root gives
        // the peak. A result of 1 is the tone as encoded.
        return std::sqrt(2 * energy / ToneSamples) / ToneLevel;
    }

    TempFolder folder;
    std::string speaker = folder.path("speaker.raw");
    Audio& audio = Audio::instance();

private:
    /// A whole number of periods, so that the tone joins up with itself.
    void encodeTone() const
    {
        // 8820 / 100 * 100 is 8800 samples, or 88 full periods.
        std::vector<std::int16_t> samples(ToneSamples / TonePeriod * TonePeriod);
        for (int i = 0; i < std::ssize(samples); ++i)
            samples[i] =
                static_cast<std::int16_t>(ToneLevel * std::sin(2 * std::numbers::pi * i / TonePeriod));
        folder.write("tone.raw",
                     {reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes()});
        // Raw input has no header, so lame is told that it is mono and otherwise assumes 16 bits
        // at 44.1 kHz.
        const std::string command = "cd " + folder.path() + " && lame --quiet -r -m m -V 0 tone.raw tone.mp3";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(Sound, MusicLoopsWithoutAGap)
{
    audio.playMusic("tone.mp3", true);

    const std::vector<double> heard = listen(4 * ToneSamples);

    // Silence would pass the comparison below as well, so the tone must be heard first.
    EXPECT_GT(std::ranges::max(heard), 0.9 * ToneLevel);
    // Each sample must equal the one a period earlier. A gap or a jump at a join would break this.
    for (std::size_t i = TonePeriod; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], heard[i - TonePeriod], 0.1 * ToneLevel) << "sample " << i;
}

TEST_F(Sound, MusicFollowsItsOwnVolumeUntilItIsStopped)
{
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0);
    audio.playMusic("tone.mp3", true);
    EXPECT_NEAR(loudness(), 0.5, 0.05);

    audio.setMusicVolume(7);
    // A volume of 7 acts as 1.
    EXPECT_NEAR(loudness(), 1, 0.05);

    audio.stopMusic();
    EXPECT_EQ(loudness(), 0);
    EXPECT_EQ(audio.getMusicName(), "");
}

TEST_F(Sound, EffectsOverlapAndStopOneByOne)
{
    audio.setEffectsVolume(0.25f);
    audio.setMusicVolume(0);
    const Audio::EffectId first = audio.playEffect("tone.mp3", true);
    audio.playEffect("tone.mp3", true);

    audio.stopEffect(first);
    EXPECT_NEAR(loudness(), 0.25, 0.03);

    audio.stopAllEffects();
    EXPECT_EQ(loudness(), 0);
}

TEST_F(Sound, WhatDoesNotLoopEnds)
{
    audio.playEffect("tone.mp3");
    audio.playMusic("tone.mp3", false);
    // The listening skips 4096 frames and then takes 8820, more than the 8800 of the tone, so both
    // sounds are over.
    listen(ToneSamples);

    EXPECT_EQ(loudness(), 0);
}

TEST_F(Sound, AResetLeavesNothingBehindAndSoundStillWorks)
{
    audio.setEffectsVolume(0.1f);
    audio.playMusic("tone.mp3", true);
    audio.playEffect("tone.mp3", true);

    audio.reset();
    audio.playEffect("tone.mp3", true);

    // Full level shows that the effects volume went back from 0.1 to 1 and that neither earlier
    // sound is mixed in.
    EXPECT_NEAR(loudness(), 1, 0.05);
}

TEST_F(Sound, AnUndecodableFileIsNamed)
{
    folder.write("noise.mp3", "this is not sound");

    EXPECT_THAT([&] { audio.preloadEffect("noise.mp3"); }, FailsWith("noise.mp3"));
    EXPECT_THAT([&] { audio.playMusic("noise.mp3", true); }, FailsWith("noise.mp3"));
}

TEST_F(Sound, WithoutADeviceEverythingWorksInSilence)
{
    // No SDL driver has this name, so opening a device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const SoundLog log;

    audio.playMusic("tone.mp3", true);
    audio.stopEffect(audio.playEffect("tone.mp3"));

    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.getMusicName(), "tone.mp3");
    EXPECT_THAT([&] { audio.playEffect("absent.mp3"); }, FailsWith("absent.mp3"));
    // The music and the effect are logged without a device, and the absent file is not.
    EXPECT_THAT(log.names(), ElementsAre("tone.mp3", "tone.mp3"));
}

} // namespace
} // namespace engine

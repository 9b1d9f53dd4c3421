/*
 * Exercises the stored settings by writing settings files, loading them and reading the values
 * back. The fixtures work on shared settings and audio objects, so a restart is imitated by
 * emptying the settings object and loading it again. One group of tests covers defaults and values
 * that are absent or of another kind; the guest group damages a saved file and checks which values
 * survive, when the file is set aside and when saving must wait.
 */
#include "services/session/AppConf.h"

#include "engine/audio/Audio.h"
#include "services/files/IoHandle.h"
#include "services/libgx/LanguageCode.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;

namespace {

class Settings : public PackageServices, public testing::Test {
protected:
    Settings() { libgx::LanguageCode::getSystemLanguage().set("it", 2); }

    void restart()
    {
        // Without emptying the object first, a value that lived only in memory could pass for one
        // read from the file.
        conf.reset();
        conf.load();
    }

    void restartWith(std::string_view file)
    {
        profile.write(AppConf::FileName, file);
        restart();
    }

    static std::string contentOf(const std::string& name)
    {
        return IoHandle::instance()->readBinaryFile(name).make_str();
    }

    AppConf& conf = *AppConf::instance();
    engine::Audio& audio = engine::Audio::instance();
};

TEST_F(Settings, TheFirstStartSavesTheDefaultsAndLeavesTheVolumesAlone)
{
    audio.setMusicVolume(0.5F);
    restart();
    EXPECT_TRUE(conf.loaded());
    EXPECT_EQ(audio.getMusicVolume(), 0.5F);

    // The first start finds no file and leaves the music at 0.5. Feeding back the file it saved is
    // a second start, and that one applies the stored volume, 1.
    restartWith(contentOf(AppConf::FileName));

    EXPECT_EQ(audio.getMusicVolume(), 1);
    EXPECT_EQ(conf.size(), 14);
    EXPECT_EQ(conf.locale(), "it");
    EXPECT_EQ(conf.localid(), 0);
    EXPECT_THROW(conf.loginid(), std::out_of_range);
}

TEST_F(Settings, OnlyWhatWasSavedSurvivesARestart)
{
    conf.localid(5'000'000'000);
    conf.volume_sfx(0.25F);
    conf.volume_bgm(0.75F);
    conf.save();
    conf.locale("ko");

    restart();

    EXPECT_EQ(conf.localid(), 5'000'000'000);
    EXPECT_EQ(conf.locale(), "en");
    EXPECT_EQ(audio.getEffectsVolume(), 0.25F);
    EXPECT_EQ(audio.getMusicVolume(), 0.75F);
}

TEST_F(Settings, AnOldFileIsNotFilledUpButReadsAsTheDefaults)
{
    restartWith("[smap:[:localid][i8:7][:fuel][as:many][:volume_sfx][i4:3]]");

    EXPECT_EQ(conf.locale(), "it");
    EXPECT_EQ(conf.volume_bgm(), 1);
    EXPECT_EQ(conf.volume_sfx(), 1);
    EXPECT_TRUE(conf.push());
    // The _safe getters answer with a default where the plain ones may throw: first10 is absent,
    // so first10_safe() gives false while first10() throws.
    EXPECT_EQ(conf.fuel_safe(), 0);
    EXPECT_FALSE(conf.first10_safe());
    // A value of another kind is set back to its default; a missing one is left missing.
    EXPECT_EQ(conf.fuel(), 0);
    EXPECT_THROW(conf.first10(), std::out_of_range);
    EXPECT_EQ(conf.size(), 3);
}

TEST_F(Settings, ALanguageThatTheGameLacksReadsAsTheDevices)
{
    restartWith("[smap:[:locale][as:xx]]");

    EXPECT_EQ(conf.locale(), "it");
}

/// A guest's settings, as the game saves them.
class GuestSettings : public Settings {
protected:
    static constexpr long long Guest = 5'000'000'000;

    GuestSettings()
    {
        restart();
        conf.localid(Guest);
        // An empty loginid marks the guest: with it an unreadable account counts as lost, with a
        // filled one it does not.
        conf.loginid("");
        conf.volume_sfx(0.25F);
        conf.tutostep(4);
        conf.save();
        saved = contentOf(AppConf::FileName);
    }

    /// The saved file up to the end of the first `text` in it.
    std::string cutAfter(std::string_view text) const
    {
        // The text must occur in `saved`, as the cut is reckoned from where it is found.
        return saved.substr(0, saved.find(text) + text.size());
    }

    std::string saved;
};

// Returns a copy with one bit of the character at `at` inverted; `at` must be a valid index. Bit 0
// turns '2' (0x32) into '3' (0x33), which is still a digit, so such damage can leave a readable
// number.
std::string flipped(std::string text, std::size_t at, int bit)
{
    text[at] = static_cast<char>(text[at] ^ (1 << bit));
    return text;
}

TEST_F(GuestSettings, AFileWithoutDigestsReadsAsBeforeAndIsSavedWithThem)
{
    const std::string old = "[smap:[:localid][i8:5000000000][:loginid][as:][:tutostep][i4:4]]";
    restartWith(old);
    EXPECT_EQ(conf.localid(), Guest);
    EXPECT_EQ(conf.tutostep(), 4);
    EXPECT_FALSE(conf.credentialLost());
    // Loading alone must not rewrite the file; the digests come with the next save, behind
    // unchanged settings.
    EXPECT_EQ(contentOf(AppConf::FileName), old);

    conf.save();
    EXPECT_THAT(contentOf(AppConf::FileName), testing::StartsWith(old + "\n{check "));
    restart();
    EXPECT_EQ(conf.localid(), Guest);
    EXPECT_FALSE(IoHandle::instance()->isFileExists("appconf.ns.damaged1"));
}

TEST_F(GuestSettings, WhatCanBeReadOfADamagedFileIsKeptAndTheFileIsSetAside)
{
    // The volume stands before the account in the file and the tutorial step behind it, so the
    // first cut keeps 0.25 but loses the 4. The changed volume reads as 0.35, which its digest
    // does not confirm, so it falls back to 1.
    const struct {
        const char* damage;
        std::string file;
        float volume;
        int tutorial;
        bool setAside;
    } cases[] = {
        {"cut short after the account", cutAfter("[:localid][i8:5000000000]"), 0.25F, 0, true},
        {"cut short in the digests", cutAfter("{check 9"), 0.25F, 4, false},
        {"a changed volume", flipped(saved, saved.find("0.25") + 2, 0), 1, 4, true},
        {"a changed digest", flipped(saved, saved.size() - 3, 1), 0.25F, 4, true},
    };
    for (int number = 1; const auto& [damage, file, volume, tutorial, setAside] : cases) {
        SCOPED_TRACE(damage);
        restartWith(file);

        EXPECT_FALSE(conf.credentialLost());
        EXPECT_EQ(conf.localid(), Guest);
        EXPECT_EQ(conf.loginid_safe(), "");
        EXPECT_EQ(conf.volume_sfx(), volume);
        EXPECT_EQ(conf.tutostep_safe(), tutorial);
        if (setAside) {
            // The number grows only when a file is set aside, so cases one, three and four give
            // damaged1, damaged2 and damaged3.
            EXPECT_EQ(contentOf("appconf.ns.damaged" + std::to_string(number++)), file);
        }
        EXPECT_FALSE(IoHandle::instance()->isFileExists("appconf.ns.damaged" + std::to_string(number)));
        restart();
        EXPECT_EQ(conf.localid(), Guest);
    }
}

TEST_F(GuestSettings, WithoutItsAccountADamagedFileStaysUntilAnAccountIsKnown)
{
    // The last two still look much like settings: one makes the account 5001000000, the other
    // spoils the type mark in front of it. Neither may pass for an account.
    const std::string damaged[] = {
        "",
        "[",
        std::string(20, '\0'),
        "\x8f\x03garbage]]][[:",
        "[list:[i8:7]]",
        cutAfter("[:locale]"),
        flipped(saved, saved.find("5000000000") + 3, 0),
        flipped(saved, saved.find("5000000000") - 2, 2),
    };
    for (const std::string& file : damaged) {
        SCOPED_TRACE(testing::PrintToString(file));
        restartWith(file);

        EXPECT_TRUE(conf.credentialLost());
        EXPECT_EQ(conf.localid_safe(), 0);
        conf.tutostep(2);
        conf.save();
        // While the account is lost, save() must leave the damaged bytes in place, even with a
        // changed setting waiting in memory.
        EXPECT_EQ(contentOf(AppConf::FileName), file);
    }
    // A sign-in through the game services brings the account back, and only then is the file set aside.
    conf.localid(7);
    conf.save();
    EXPECT_EQ(contentOf("appconf.ns.damaged1"), damaged[std::size(damaged) - 1]);
    restart();
    EXPECT_FALSE(conf.credentialLost());
    EXPECT_EQ(conf.localid(), 7);
    EXPECT_EQ(conf.tutostep(), 2);
}

TEST_F(GuestSettings, ASignedInPlayerWhoseAccountCannotBeReadIsNoLostGuest)
{
    conf.loginid(std::to_string(Guest));
    conf.save();
    const std::string file = contentOf(AppConf::FileName);
    // The first match is the number in localid, so the loginid text stays whole and still reads.
    restartWith(flipped(file, file.find("5000000000") + 3, 0));

    EXPECT_FALSE(conf.credentialLost());
    EXPECT_EQ(conf.loginid(), std::to_string(Guest));
}

TEST_F(GuestSettings, NoChangedBitMakesAnotherAccountOrAnotherValue)
{
    int lost = 0;
    for (std::size_t at = 0; at < saved.size(); ++at) {
        // Each bit at every eighth position: each bit at every position would take seconds.
        {
            const std::string file = flipped(saved, at, static_cast<int>(at % 8));
            restartWith(file);
            IoHandle::instance()->removeFile("appconf.ns.damaged1");
            if (conf.credentialLost()) {
                ++lost;
                EXPECT_EQ(conf.localid_safe(), 0);
            } else {
                EXPECT_EQ(conf.localid(), Guest) << file;
            }
            EXPECT_THAT(conf.volume_sfx(), testing::AnyOf(0.25F, 1.0F)) << file;
            EXPECT_THAT(conf.tutostep_safe(), testing::AnyOf(4, 0)) << file;
            // The default is the device's language, which is also the saved one, so only one
            // answer is right here.
            EXPECT_THAT(conf.locale(), "it") << file;
        }
    }
    // The account's setting and its digest.
    EXPECT_GT(lost, 20);
}

TEST_F(Settings, ASettingOfAnotherKindIsSetBackAloneAndTheFileIsKept)
{
    const std::string file = "[smap:[:localid][i8:7][:google][i4:1][:volume_sfx][as:loud][:loginid][i8:7]]";
    const LogCapture log;
    restartWith(file);

    EXPECT_EQ(conf.localid(), 7);
    EXPECT_FALSE(conf.google());
    EXPECT_EQ(conf.volume_sfx(), 1.0F);
    EXPECT_EQ(conf.loginid_safe(), "");
    EXPECT_EQ(contentOf("appconf.ns.damaged1"), file);
    EXPECT_THAT(log.lines(), Contains(HasSubstr("google is not a bool")));
    // The test itself does not save, so finding the account again and no damaged2 shows that
    // loading wrote corrected settings back.
    restart();
    EXPECT_EQ(conf.localid(), 7);
    EXPECT_FALSE(IoHandle::instance()->isFileExists("appconf.ns.damaged2"));
}

} // namespace

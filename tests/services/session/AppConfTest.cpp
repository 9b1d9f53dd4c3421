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

TEST_F(Settings, EachDamagedFileIsKeptAndTheGameStartsFromTheDefaults)
{
    const std::string damaged[] = {"[smap:[:localid][i8:7][:loc", "[list:[i8:7]]", std::string(20, '\0')};
    for (const std::string& file : damaged) {
        restartWith(file);
        EXPECT_EQ(conf.localid(), 0);
    }
    restartWith("[");

    for (int number = 1; const std::string& file : damaged)
        EXPECT_EQ(contentOf("appconf.ns.damaged" + std::to_string(number++)), file);
    EXPECT_FALSE(IoHandle::instance()->isFileExists("appconf.ns.damaged4"));
    EXPECT_EQ(conf.size(), 14);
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
    restart();
    EXPECT_EQ(conf.localid(), 7);
    EXPECT_FALSE(IoHandle::instance()->isFileExists("appconf.ns.damaged2"));
}

} // namespace

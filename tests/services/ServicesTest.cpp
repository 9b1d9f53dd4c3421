/*
 * Starts the package's services, leaves a mark in each one, lets them shut down and checks that
 * the singletons, which are still reachable afterwards, read as if new. The marks that cannot be
 * read back are callbacks that fail the test when they run. The second test listens to the audio
 * engine through an observer and compares the recorded starts, in order, with the calls made.
 */
#include "services/Services.h"

#include "engine/audio/Audio.h"
#include "engine/core/PostQueue.h"
#include "services/AudioHandle.h"
#include "services/files/ResourceBank.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/DependentTask.h"
#include "support/PackageFixture.h"

#include <gmock/gmock.h>

namespace {

void useEveryService(PackageServices& running)
{
    running.clock.advance(100);
    AppConf::instance()->load();
    VolatileData::instance()->resource_loaded(true).tutorial().stage = TutorialStage::Mine;
    AudioHandle::instance()->setEffectVolume(0);
    RemoteBind::instance()->init();
    RemoteBind::instance()->handshake("me", "android", 20);
    // This shell fails the test as soon as it is called. The signal below is raised while no
    // receiver is set, and a receiver given after the shutdown must not get it.
    Plugin::instance()->setShell([](int, const std::string&) { FAIL() << "the old shell"; });
    Plugin::instance()->notify(1, nullptr);
    engine::post([] { FAIL() << "old work"; });
}

TEST(Services, ShuttingDownLeavesNothingToTheNextStart)
{
    {
        // The services live as long as this block, so they are shut down before the checks below.
        PackageServices first;
        EXPECT_EQ(services::launchSettings().profileFolder, first.profile.path());
        useEveryService(first);
    }

    EXPECT_EQ(services::launchSettings().profileFolder, "");
    EXPECT_EQ(DependentTask::getGameTime(), 0);
    EXPECT_FALSE(AppConf::instance()->loaded());
    EXPECT_EQ(AppConf::instance()->size(), 0);
    EXPECT_FALSE(VolatileData::instance()->resource_loaded());
    EXPECT_EQ(VolatileData::instance()->tutorial().stage, TutorialStage::None);
    EXPECT_EQ(engine::Audio::instance().getEffectsVolume(), 1);
    EXPECT_TRUE(RemoteBind::instance()->token().is_empty());
    EXPECT_ANY_THROW(ResourceBank::instance()->load("locale_en.ns"));
    // The last three calls have no expectation of their own: a shell, signal or piece of work left
    // over would run here and fail the test.
    Plugin::instance()->test();
    Plugin::instance()->init([](int, const libp::Dynamic&) { FAIL() << "an old signal"; });
    engine::PostQueue::runPending();
}

TEST(Services, ThePackagesSoundsPlayByNameAsLoopsOrOnceAndAnEmptyNameIsSilence)
{
    const PackageServices running;
    // Six calls follow but four starts are expected: the two empty names add none. The second call
    // for the same track does add one, with its own loop flag.
    std::vector<std::pair<std::string, bool>> started;
    engine::Audio::instance().setObserver(
        [&started](const std::string& name, bool loop) { started.emplace_back(name, loop); });
    AudioHandle& audio = *AudioHandle::instance();

    audio.playBackground("bgm_lobby.mp3", true);
    audio.playBackground("bgm_lobby.mp3", false);
    EXPECT_NE(audio.playEffect("snd_click.mp3"), AudioHandle::NoEffect);
    EXPECT_NE(audio.playEffect("snd_alert.mp3", true), AudioHandle::NoEffect);
    EXPECT_EQ(audio.playEffect(""), AudioHandle::NoEffect);
    EXPECT_EQ(audio.playEffect("", true), AudioHandle::NoEffect);
    audio.stopBackground();

    // The observer refers to a local vector, so it must be taken off before the test returns.
    engine::Audio::instance().setObserver({});
    using Started = std::pair<std::string, bool>;
    EXPECT_THAT(started,
                testing::ElementsAre(Started{"bgm_lobby.mp3", true}, Started{"bgm_lobby.mp3", false},
                                     Started{"snd_click.mp3", false}, Started{"snd_alert.mp3", true}));
    EXPECT_EQ(engine::Audio::instance().getMusicName(), "");
}

} // namespace

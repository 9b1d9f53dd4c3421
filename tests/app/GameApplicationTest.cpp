/*
 * Tests how the application plans fuel reminders and how it goes to the background and back. The
 * reminder test reads the signals that pushCheck() leaves in the shell log. The others call the
 * platform hooks, some of them twice in a row, and check by clocks, volume, notifications and log
 * lines that a repeated notice has no further effect.
 */
#include "app/EngineHooks.h"
#include "engine/audio/Audio.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "services/shell/ShellSignals.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using libp::MillisPerDay;
using libp::MillisPerMinute;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Application : public GameFixture {
protected:
    /// The delays of the reminders that are planned when the tank will be full in so many milliseconds.
    std::vector<long long> remindersWithFuelIn(long long ms)
    {
        user().fuel(user().fuel_max() - 3);
        // Puts the last charge where three units more are complete in exactly ms: fuel_last plus
        // the charging time of three equals the present plus ms.
        user().fuel_last(session().time_estimated() + ms - AppConst::TimeFuelCharged(3));
        // Drops the signals of earlier calls, so that the counts in the tests cover one
        // pushCheck() alone.
        shell.clear();
        GameApplication::instance()->pushCheck();
        std::vector<long long> delays;
        for (const ShellLog::Signal& signal : shell.signals()) {
            const auto& fields = signal.payload.cast<shell::Payload>();
            if (fields.get<int>(shell::key::Action) == shell::action::Schedule)
                delays.push_back(fields.get<long long>(shell::key::Time));
        }
        return delays;
    }
};

TEST_F(Application, RemindersArePlannedOnlyWhenTheyAreWantedAndWorthIt)
{
    // The shortest wait that still earns reminders: one minute gives four, a millisecond less
    // gives none.
    constexpr long long Soon = MillisPerMinute;
    startEmpty();
    EXPECT_THAT(remindersWithFuelIn(Soon),
                ElementsAre(Soon, Soon + MillisPerDay, Soon + 3 * MillisPerDay, Soon + 7 * MillisPerDay));
    // Four of the six are the schedules above. The single signal in the next case is not a
    // schedule.
    EXPECT_THAT(shell.signals(), SizeIs(6));
    EXPECT_THAT(remindersWithFuelIn(Soon - 1), IsEmpty());
    EXPECT_THAT(shell.signals(), SizeIs(1));

    settings().push(false);
    EXPECT_THAT(remindersWithFuelIn(Soon), IsEmpty());
    // Push is on again, so the tutorial flag alone accounts for the empty result below.
    settings().push(true);
    user().flags().cast_mutable().tutorial(false);
    EXPECT_THAT(remindersWithFuelIn(Soon), IsEmpty());
}

TEST_F(Application, TheBackgroundStopsTimeAndSoundOnce)
{
    player.prepareSettings = [](AppConf& file) { file.volume_sfx(0.5F); };
    launch();
    const long long before = BaseScene::getGameTime();
    quantiver_on_background();
    // The second notice of the same change: the notification count below must still be one.
    GameApplication::instance()->onStop();
    stepAfter(MillisPerMinute);
    EXPECT_EQ(engine::Audio::instance().getEffectsVolume(), 0);
    EXPECT_FALSE(scene().isActive());
    EXPECT_THAT(shell.sent(shell::code::Notification), SizeIs(1));

    quantiver_on_foreground();
    GameApplication::instance()->onStart();
    stepAfter(10);
    // Game time leaves out the minute in the background and counts only the last 10 ms, while real
    // time counts both.
    EXPECT_EQ(BaseScene::getGameTime(), before + 10);
    EXPECT_EQ(BaseScene::getRealTime(), before + MillisPerMinute + 10);
    // The volume from the settings returns. Had the repeated stop remembered the muted volume,
    // this would be 0.
    EXPECT_EQ(engine::Audio::instance().getEffectsVolume(), 0.5F);
    EXPECT_THAT(shell.sent(shell::code::Notification), SizeIs(2));
}

TEST_F(Application, ANoticeOfTheStateItIsInIsLoggedAndChangesNothing)
{
    launch();
    // Capturing starts after the launch, whose own lines would otherwise come first in the list.
    const LogCapture log;
    quantiver_on_foreground();
    quantiver_on_background();
    quantiver_on_background();
    quantiver_on_foreground();
    std::vector<std::string> steps;
    for (const std::string& line : log.lines()) {
        // Keeps the activation line that carries the new state, 0 or 1, and drops the one that
        // marks the return. A repeated notice thus shows as an entry and a return with nothing
        // between.
        const bool activation = line.starts_with("BaseScene::invokeActivation() ") && !line.ends_with("ret");
        if (line.starts_with("GameApplication::") || activation)
            steps.push_back(line);
    }
    EXPECT_THAT(steps, ElementsAre("GameApplication::onStart() ent", "GameApplication::onStart() ret",
                                   "GameApplication::onStop() ent", "BaseScene::invokeActivation() 0",
                                   "GameApplication::onStop() ret", "GameApplication::onStop() ent",
                                   "GameApplication::onStop() ret", "GameApplication::onStart() ent",
                                   "BaseScene::invokeActivation() 1", "GameApplication::onStart() ret"));
}

TEST(EngineHooks, TheFirstMakesTheOneApplication)
{
    const TempFolder profile;
    // No application has been made yet, and the hook has to get by without one.
    quantiver_on_background();
    quantiver_on_init(QUANTIVER_PACKAGE_DIR, profile.path().c_str());
    // The test owns the application. Being declared after the folder, it is destroyed before the
    // folder is.
    const std::unique_ptr<GameApplication> application(GameApplication::instance());
    ASSERT_NE(application, nullptr);
    quantiver_on_init(QUANTIVER_PACKAGE_DIR, profile.path().c_str());
    EXPECT_EQ(GameApplication::instance(), application.get());
}

} // namespace

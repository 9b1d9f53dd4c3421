/*
 * Plays single levels from the entry screen to the clear, fail or pause dialog and checks what
 * each outcome costs, pays and leaves behind. startLevel() brings a test to a running board and
 * failHardLevel() to the fail dialog; from there buttons, the back key or the scripted video
 * answers drive the scene. Results are compared between the screen, the session, the server's
 * account and the logged requests. Other tests pin the positions of the controls and menus and the
 * errors for modes that do not fit.
 */
#include "builders/dialogs/PauseMenu.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayFixture.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "services/shell/ShellSignals.h"
#include "support/ErrorMatchers.h"

#include <optional>

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The maze that startLevel() opens by default. The two numbers are planet and level, so planet 2
// with level 7 is "single/single_2_7"; win() must be given the maze of the level that is open.
const std::string FirstLevel = "single/single_0_0";

class LevelPlay : public PlayFixture {
protected:
    void startLevel(int planet = 0, int level = 0)
    {
        enter();
        play.openLevel(planet, level);
        play.payFuel();
        play.start();
    }

    // Leaves the fail dialog open, which its callers fetch with dialog() right away.
    void failHardLevel()
    {
        enter();
        play.openLevel(8, 9);
        play.payFuel();
        play.runOutOfLife();
    }

    bool canSteer() { return play.scene().findSteeringPoint(Steering::Rotate).has_value(); }

    // Lets 1000 pass in order to find out, so the call itself moves the test's time on. A disabled
    // board alone is not enough: the player must not have moved either.
    bool boardStandsStill()
    {
        const auto before = play.board().getPlayer().position;
        stepFor(1000);
        return !play.board().isEnabled() && play.board().getPlayer().position == before;
    }
};

TEST_F(LevelPlay, AWinCostsOneFuelAndPaysWhatItsDialogShows)
{
    const server::Account before = account();
    startLevel(2, 7);
    // Counted before the win, because the player collects the gems on the way. The perfect win has
    // to add exactly this many to the statistics.
    const auto gems = static_cast<int>(play.board().getGems().size());
    play.win("single/single_2_7");

    EXPECT_EQ(session().sheets_set(), 2);
    EXPECT_EQ(user().statistics().cubic(), gems);
    EXPECT_GT(user().statistics().bridge_rotate(), 0);
    const Texts shown = finalFigures();
    const server::Account after = account();
    EXPECT_THAT(shown, Contains(std::to_string(after.user().gold() - before.user().gold())));
    EXPECT_EQ(after.user().gold() - before.user().gold(), AppConst::ValueRewardSingle(2, 7));
    EXPECT_EQ(after.user().fuel(), before.user().fuel() - 1);
    // The record keeps the stars under the key of planet and level; 3 is the full count for a win
    // without a death.
    EXPECT_EQ(after.user().single_record().get<int>(levelKey(2, 7)), 3);

    tap(DialogId::Close);
    waitForScene(Route::Level);
}

TEST_F(LevelPlay, ADeathCostsLifeAndStarsAndTheNextAttemptKeepsThat)
{
    startLevel(8, 9);
    const int full = payload().life_max();
    play.die();
    // The expected life is worked out from the rules: with a full life of 100 and a damage of 30,
    // 70 would be left. The stars for that remainder then decide which part of gold_cansteal() is
    // still shown as the reward.
    const int left = full - AppConst::ValueMonsterDamage(0, AppConst::ValueMonsterLevel(8, 9, 0));
    const int reward =
        AppConst::ValueRewardFinal(payload().gold_cansteal(), AppConst::ValueStarFromLife(left, full));

    EXPECT_FALSE(canSteer());
    EXPECT_TRUE(showsText(libp::make_str("%0/%1", reward, payload().gold_cansteal())));
    waitForScene(Route::Play);
    EXPECT_EQ(payload().life(), left);
    EXPECT_EQ(session().replay().count(), 1);
    // The fuel is paid once for the whole play: the second attempt after the death must not buy it
    // again.
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::PlayFuel), SizeIs(1));
}

TEST_F(LevelPlay, ALostLevelPaysNothing)
{
    const int gold = account().user().gold();
    failHardLevel();
    EXPECT_THAT(finalFigures(), Contains("0"));

    tap(DialogId::Close);
    waitForScene(Route::Level);
    EXPECT_EQ(account().user().gold(), gold);
    // A loss is not claimed at all, so the unchanged gold does not rest on the server turning a
    // request down.
    EXPECT_THAT(requests.of(RemoteBindTakeCategory::SingleClear), IsEmpty());
}

TEST_F(LevelPlay, OneVideoGivesOneRetryHoweverOftenItWasAskedFor)
{
    failHardLevel();
    const int attempts = session().replay().count();
    const auto& videoButton = *dynamic_cast<Panel&>(dialog()).getInteractiveNode(FailDialogVideoButton);

    shell.video = ScriptedShell::Answer::No;
    tap(videoButton);
    waitForText(localized("ad_is_aborted"));
    tap(DialogId::Close);
    settle();
    ASSERT_EQ(dialogCount(), 1) << "the alert's button closes only the alert";

    // The first request stays unanswered while the second is answered with Yes. Together they must
    // close just one attempt and refill the life once.
    shell.video = ScriptedShell::Answer::Never;
    tap(videoButton);
    shell.video = ScriptedShell::Answer::Yes;
    tap(videoButton);
    waitForScene(Route::Play);
    EXPECT_EQ(payload().life(), payload().life_max());
    EXPECT_EQ(session().replay().count(), attempts + 1);
}

TEST_F(LevelPlay, TheBackKeyGivesUpALostLevelEvenUnderTheAlertOfABrokenOffVideo)
{
    failHardLevel();
    const int attempts = session().replay().count();
    // Taken as a baseline before the video is tried, so only reports caused by the back key would
    // show up as a difference.
    const std::size_t reports = shell.sent(shell::code::PlayLeft).size();
    shell.video = ScriptedShell::Answer::No;
    tap(*dynamic_cast<Panel&>(dialog()).getInteractiveNode(FailDialogVideoButton));
    waitForText(localized("ad_is_aborted"));

    pressBack();
    waitForScene(Route::Level);
    EXPECT_EQ(session().replay().count(), attempts);
    EXPECT_EQ(shell.sent(shell::code::PlayLeft).size(), reports) << "only the OK button reports the end";
}

// Giving up has been reported to the shell and the level scene is on its way: a video that is watched only
// then must not start the play again, nor record another attempt.
TEST_F(LevelPlay, AVideoThatEndsAfterTheLevelWasGivenUpRetriesNothing)
{
    failHardLevel();
    const int attempts = session().replay().count();
    const int plays = user().statistics().play();
    shell.video = ScriptedShell::Answer::Never;
    tap(*dynamic_cast<Panel&>(dialog()).getInteractiveNode(FailDialogVideoButton));
    tap(DialogId::Close);
    // Delivers the late answer by hand after Close was tapped, while the old scene is still there
    // to receive it.
    scene().onAdvertisementWatched(shell::placement::RewardVideo, /*watched=*/true);

    waitForScene(Route::Level);
    EXPECT_EQ(session().replay().count(), attempts);
    EXPECT_EQ(user().statistics().play(), plays);
}

TEST_F(LevelPlay, OnlyAPlayWithLivesHasAFailDialog)
{
    enter();
    play.openLevel(0, 0);
    for (const PlayMode mode :
         {PlayMode::Test, PlayMode::Replay, PlayMode::Tutorial, PlayMode::InvadeTutorial}) {
        // The dialog is called directly on an open play scene, once for each mode without lives.
        // The call must throw before anything is put on screen, hence the count of 0.
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_THAT([&] { showFailDialog(scene(), mode, {}, {}); },
                    FailsWith("PlayScene::showFailDialog() Unexpected mode."));
        EXPECT_EQ(dialogCount(), 0);
    }
}

TEST_F(LevelPlay, TheFailDialogsVideoButtonStandsRightOfTheOkAtItsOwnSize)
{
    failHardLevel();
    auto& panel = dynamic_cast<Panel&>(dialog());
    const engine::Node& videoButton = *panel.getInteractiveNode(FailDialogVideoButton);
    // The button's place is given relative to the middle of the panel's content: 270 to the right
    // and 213 down, as y grows upwards.
    EXPECT_EQ(videoButton.getPosition(), panel.getContentCenter() + (engine::Vec2{270, -213}));
    EXPECT_EQ(videoButton.getScaleX(), 1);
    EXPECT_EQ(videoButton.getScaleY(), 1);
    EXPECT_EQ(videoButton.getContentSize(), (engine::Size{338, 158}));
}

TEST_F(LevelPlay, WithoutFuelTheEntryScreenStays)
{
    enter([](server::User user) {
        user.fuel(0);
        user.fuel_last(libp::now());
    });
    play.openLevel(0, 0);
    tap(PlayId::StartButton);
    waitForText(localized("not_enough_fuel"));
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::PlayFuel), IsEmpty());

    // The first press closes the alert and the second leaves the entry screen, which has stayed
    // open because no fuel was paid.
    pressBack();
    pressBack();
    waitForScene(Route::Level);
}

TEST_F(LevelPlay, UnlimitedFuelNeedsNoRequest)
{
    enter([](server::User user) { user.ufuel_expire(libp::now() + 600'000); });
    play.openLevel(0, 0);
    play.payFuel();

    EXPECT_EQ(payload().entry(), PlayScreen::Ready);
    EXPECT_EQ(settings().fuel_safe(), 1);
    // While unlimited fuel lasts, the payment must reach the ready screen without asking the
    // server.
    EXPECT_THAT(requests.of(RemoteBindBuyCategory::PlayFuel), IsEmpty());
}

TEST_F(LevelPlay, TheBackKeyAndTheBackgroundPauseAndOnlyThePlayerResumes)
{
    startLevel();
    EXPECT_TRUE(canSteer());
    pressBack();
    EXPECT_TRUE(boardStandsStill());
    EXPECT_FALSE(canSteer());

    // The back key works as a toggle: pressed on the running board it pauses, pressed in the pause
    // menu it resumes.
    pressBack();
    settle();
    EXPECT_TRUE(play.board().isEnabled());
    EXPECT_EQ(play.scene().findSteeringPoint(Steering::Reverse), engine::Vec2(250, 250));

    // Going to the background pauses as well, but coming back must not resume: the board still
    // stands until the player chooses to go on.
    stayAway(5000);
    EXPECT_TRUE(boardStandsStill());
    tap(pause_menu::MusicSwitch);
    EXPECT_EQ(settings().volume_bgm(), 0);
    tap(pause_menu::BackButton);
    tap(DialogId::Yes);
    waitForScene(Route::Lobby);
}

// The pause button and the back key both sound while the board still runs, then stop it and open the menu.
class Pausing : public LevelPlay, public testing::WithParamInterface<bool> {};

TEST_P(Pausing, SoundsBeforeItStopsTheBoardAndOpensTheMenu)
{
    startLevel();
    std::vector<std::string> seen;
    engine::Audio::instance().setObserver([&](const std::string& name, bool) {
        // Each entry holds the state at the moment of the sound. The entry expected below has no "
        // menu" at its end, so it also proves that the menu was not open yet.
        seen.push_back(name + (play.board().isEnabled() ? " running" : " stopped") +
                       (find(PlayId::PauseMenu) ? " menu" : ""));
    });
    if (GetParam())
        pressBack();
    else
        tap(PlayId::PauseButton);
    // The observer refers to the local list, so it has to be removed before the test returns.
    engine::Audio::instance().setObserver({});
    EXPECT_THAT(seen, Contains("snd_slide.mp3 running"));
    EXPECT_FALSE(play.board().isEnabled());
    EXPECT_NE(find(PlayId::PauseMenu), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndByKey, Pausing, testing::Bool(),
                         [](const auto& suite) { return suite.param ? "BackKey" : "PauseButton"; });

TEST_F(LevelPlay, TheControlsSitDockedAndComeBackThereAfterAPause)
{
    startLevel();
    settle();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const std::pair<int, engine::Vec2> docked[] = {{PlayId::ReverseZone, {250, 250}},
                                                   {PlayId::RotateZone, {screen.width - 250, 250}},
                                                   {PlayId::PauseButton, {43.5F, screen.height - 43.5F}}};
    const auto expectDocked = [&] {
        for (const auto& [id, centre] : docked) {
            EXPECT_FLOAT_EQ(middleOf(*find(id)).x, centre.x) << id;
            EXPECT_FLOAT_EQ(middleOf(*find(id)).y, centre.y) << id;
        }
    };
    expectDocked();
    tap(PlayId::PauseButton);
    settle();
    // Paused controls slide out to the mirrored place beyond their edge: the zone goes from 250
    // above the bottom to 250 below it, and the pause button from 43.5 under the top to 43.5 over
    // it.
    EXPECT_FLOAT_EQ(middleOf(*find(PlayId::ReverseZone)).y, -250);
    EXPECT_FLOAT_EQ(middleOf(*find(PlayId::PauseButton)).y, screen.height + 43.5F);
    tap(pause_menu::ResumeButton);
    settle();
    expectDocked();
}

TEST_F(LevelPlay, ThePauseMenuStopsWithPartOfItsFrameBeyondTheEdgeAndAllItsButtonsOnScreen)
{
    startLevel();
    tap(PlayId::PauseButton);
    settle();

    const engine::Node& menu = *find(PlayId::PauseMenu);
    // The middle less half the width gives the left edge. The frame may reach 56 beyond the
    // screen, but the same sum for each button below must not fall under 0.
    EXPECT_FLOAT_EQ(middleOf(menu).x - menu.getContentSize().width / 2, -56);
    for (const int id : {pause_menu::ResumeButton, pause_menu::SoundSwitch, pause_menu::MusicSwitch,
                         pause_menu::BackButton}) {
        SCOPED_TRACE(id);
        const engine::Node& control = *find(id);
        EXPECT_GE(middleOf(control).x - control.getContentSize().width / 2, 0);
    }
}

TEST_F(LevelPlay, QuittingAsksByTheTutorialStageAndLeavesWithTheQuestionStillOnTheStack)
{
    struct Case {
        int stage;
        const char* question;
        std::optional<Route> to; ///< None: the game ends.
    };
    for (const Case row :
         {Case{0, "are_you_sure_to_quit", Route::Lobby}, Case{3, "are_you_sure_to_quit_game", Route::Level},
          Case{5, "are_you_sure_to_quit_game", std::nullopt}}) {
        SCOPED_TRACE(row.stage);
        startLevel();
        // Set only after the level is running, so the stage affects just the quitting: 0 leads to
        // the lobby, 3 to the level scene and 5 ends the game.
        session().tutorial().stage = row.stage;
        user().flags().cast_mutable().tutorial(true);
        tap(PlayId::PauseButton);
        tap(pause_menu::BackButton);
        waitForText(localized(row.question));
        settle();
        tap(DialogId::Yes);
        stepFor(200);
        EXPECT_EQ(dialogCount(), 2) << "the question is closed but not taken off";
        if (row.to)
            waitForScene(*row.to);
        else
            waitUntil([this] { return hasEnded(); }, "the end of the game");
        // Ends this round's game so that the next row can enter afresh through startLevel().
        close();
    }
}

TEST_F(LevelPlay, APauseWithinTheStartDelayHolds)
{
    enter();
    play.openLevel(0, 0);
    play.payFuel();
    EXPECT_FALSE(canSteer());
    tap(PlayId::StartButton);
    tap(PlayId::PauseButton);
    // No time is stepped between the two taps, so the pause falls into the delay before the board
    // starts. The delay must not switch the board on behind the menu, which the next check gives
    // it 1000 to do.
    ASSERT_EQ(play.board().getBoardTime(), 0);
    EXPECT_TRUE(boardStandsStill());

    tap(pause_menu::ResumeButton);
    settle();
    EXPECT_TRUE(play.board().isEnabled());
}

TEST_F(LevelPlay, AClearedBoardCannotBePaused)
{
    startLevel();
    play.win(FirstLevel);
    // The board is solved but the clear dialog is not up yet. In this gap neither the button nor
    // the back key may open the pause menu, and the clear dialog must still arrive.
    tap(PlayId::PauseButton);
    EXPECT_EQ(dialogCount(), 0);
    pressBack();
    EXPECT_TRUE(boardStandsStill());
    waitForText(localized("clear"));
}

TEST_F(LevelPlay, ARefusedClaimCanBeSentAgainAndIsPaidOnce)
{
    const int gold = account().user().gold();
    startLevel();
    refuse(RemoteBindSignal::Take, RemoteBindTakeCategory::SingleClear);
    play.win(FirstLevel);
    answerRefusal(DialogId::Yes);

    waitForText(localized("clear"));
    // The exact sum shows that the repeated claim was paid once; a double payment would give twice
    // the reward.
    EXPECT_EQ(account().user().gold(), gold + AppConst::ValueRewardSingle(0, 0));
    pressBack();
    waitForScene(Route::Level);
}

TEST_F(LevelPlay, ARefusedClaimCanBeGivenUp)
{
    startLevel();
    refuse(RemoteBindSignal::Take, RemoteBindTakeCategory::SingleClear);
    play.win(FirstLevel);
    answerRefusal(DialogId::No);
    waitForScene(Route::Level);
}

TEST_F(LevelPlay, TheFirstClearOfTheFirstPlanetIsNotedForTheEditor)
{
    // Levels count from 0, so level 9 is the tenth of the first planet. The note is still missing
    // right after the win and appears with the dialog.
    startLevel(0, 9);
    play.win("single/single_0_9");
    EXPECT_FALSE(settings().first10_safe());
    waitForDialog();
    EXPECT_TRUE(settings().first10_safe());
}

TEST_F(LevelPlay, APayloadThatNamesNoModeIsAnError)
{
    enter();
    // The cast forces a number that stands for no mode into the payload, and creating the scene
    // has to refuse it by throwing.
    payload().choosePlay(static_cast<PlayMode>(7));
    EXPECT_THROW(PlayScene::create(), libp::error);
}

} // namespace

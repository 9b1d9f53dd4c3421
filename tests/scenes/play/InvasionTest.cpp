/*
 * Plays invasions of another player's maze from the entry screen to the lobby and checks what the
 * screen shows against the server's account and the requests that were sent. Most tests call
 * openReadyScreen() first, which pays the fuel, and then win, lose or leave. The payload can be
 * changed in between, because the running scene reads life and revenge mode from it. Uploaded
 * replays are read back through lastUpload(). The roulette tests open the clear dialog directly
 * with a chosen sector, so its outcome does not hang on a played win.
 */
#include "builders/dialogs/ResultDialogs.h"
#include "builders/gauges/SpinCircle.h"
#include "game/rules/AppConst.h"
#include "records/BuiltInUsers.h"
#include "records/ReplayPayloadBaseRef.h"
#include "scenes/play/PlayFixture.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/dialogs/ClearDialogs.h"
#include "scenes/play/dialogs/RubyRoulette.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "services/shell/ShellSignals.h"
#include "support/SoundLog.h"
#include "ui/widgets/Controls.h"

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

using Record = libp::DynamicMap<std::string>;

const std::string Maze = "opponents/opponent_03";
constexpr auto ReplayUpload = RemoteBindUploadCategory::InvadeReplay;

class Invasion : public PlayFixture {
protected:
    // Stops short of starting the play: the fuel is paid but no attempt is open yet, so a test can
    // still alter the payload or leave. The assertion makes sure that the opponent on offer is the
    // defender, whose maze win() solves.
    void openReadyScreen()
    {
        enter();
        play.openInvasion();
        ASSERT_EQ(payload().idx_user(), defender.id);
        play.payFuel();
    }

    void win()
    {
        play.start();
        play.win(Maze);
    }

    // Needs enough life to survive the death, since it waits for the play scene to come up again
    // for the next attempt. With the last life gone the fail dialog would come instead.
    void loseOneAttempt()
    {
        play.start();
        play.die();
        waitForScene(Route::Play);
    }

    // Needs at least one upload to have been requested, as back() on an empty list is undefined.
    // The record is kept in a member so that it outlives the call, and each call replaces it with
    // the newest upload.
    ReplayPayloadBaseRef<true> lastUpload()
    {
        uploaded = requests.of(ReplayUpload).back().cast<Record>();
        return ReplayPayloadBaseRef<true>(uploaded);
    }

    // Added while the fixture is constructed, thus before enter() runs in a test body. A test may
    // also edit this player on the server before the invasion opens.
    TestPlayer& defender = play.addOpponent("Bo", Maze);
    Record uploaded;
};

TEST_F(Invasion, APerfectWinPaysTheGoldTrophiesAndRubiesThatAreShown)
{
    const server::Account before = account();
    openReadyScreen();
    win();
    const Texts shown = finalFigures();
    // The figures are read first, then the wheel gets time to come to rest. Only after that are
    // its rubies compared with the account.
    stepFor(5000);

    const server::Account after = account();
    const int gold = after.user().gold() - before.user().gold();
    const int trophies = after.user().trophy() - before.user().trophy();
    EXPECT_EQ(gold, payload().gold_cansteal());
    EXPECT_THAT(shown, IsSupersetOf({std::to_string(gold), std::to_string(trophies)}));
    EXPECT_EQ(play.rubiesOnWheel(), after.user().ruby() - before.user().ruby());
    EXPECT_EQ(after.user().fuel(), before.user().fuel() - 2);

    const auto upload = lastUpload();
    EXPECT_EQ(upload.star(), 3);
    EXPECT_EQ(upload.death_count(), 0);
    EXPECT_EQ(upload.can_revenge(), 1);
    // The first zero byte must also be the last byte: a replay of 100 bytes has it at index 99. A
    // second terminator, or one inside the text, would make the two numbers differ.
    EXPECT_EQ(upload.replay().view().find('\0'), upload.replay().view().size() - 1);
    EXPECT_EQ(upload.gold_lost(), gold);
    EXPECT_EQ(upload.trophy_changed(), trophies);
    std::vector<std::string> keys;
    for (const auto& entry : uploaded)
        keys.push_back(entry.first);
    // ElementsAre checks order as well as content, so a key that is added, dropped or moved in the
    // upload fails here.
    EXPECT_THAT(keys,
                testing::ElementsAre("idx_target", "idx_attacker", "idx_league", "trophy", "nickname", "time",
                                     "star", "trophy_changed", "death_count", "gold_lost", "starting_item",
                                     "outfit", "can_revenge", "replay", "monster_upgrade", "dead_pos"));

    tap(DialogId::Close);
    waitForScene(Route::Lobby);
}

TEST_F(Invasion, AVideoDoublesTheGoldOfALesserWin)
{
    const int gold = account().user().gold();
    openReadyScreen();
    // Half the life makes this a win of two stars, which is the star count passed to
    // ValueRewardFinal below. The expected gain is that reduced reward twice over, not twice the
    // full gold_cansteal().
    payload().life(payload().life_max() / 2);
    win();
    finalFigures();
    tap(result_dialog::BonusButton);
    step(3);

    const Texts shown = finalFigures();
    EXPECT_EQ(account().user().gold() - gold, 2 * AppConst::ValueRewardFinal(payload().gold_cansteal(), 2));
    EXPECT_THAT(shown, Contains(std::to_string(account().user().gold() - gold)));
}

TEST_F(Invasion, TheFiguresEndOnTheTrueAmounts)
{
    openReadyScreen();
    showInvadeClearDialog(scene(), {.stars = 2, .gold = 333, .trophies = 7}, 0, OutfitData());
    EXPECT_THAT(finalFigures(), IsSupersetOf({"333", "7"}));
}

TEST_F(Invasion, TheNeedleStopsInTheServersSector)
{
    openReadyScreen();
    for (int sector = 0; sector < 4; ++sector) {
        // Each round enters the play scene anew, so the wheel looked up below belongs to this
        // round's dialog and not to the previous one.
        goTo(Route::Play);
        showInvadeClearDialog(scene(), {.stars = 3, .gold = 100, .trophies = 9}, sector, OutfitData());
        stepFor(6000);
        EXPECT_EQ(play.rubiesOnWheel(), AppConst::ValueRewardRuby().at(sector));
        const auto& wheel = *scene().getMarkedNode<Panel>(PlayId::RouletteWheel);
        // Compares two conditions, so it checks both directions: the video button can be touched
        // on the SpinAgain sector and on none of the other three.
        EXPECT_EQ(marked<Button>(wheel, spin_circle::VideoButton).isTouchable(),
                  sector == ruby_roulette::SpinAgain);
    }
}

TEST_F(Invasion, TheWheelSpinsOnToASectorItIsSent)
{
    openReadyScreen();
    showInvadeClearDialog(scene(), {.stars = 3, .gold = 100, .trophies = 9}, 2, OutfitData());
    stepFor(6000);
    auto& wheel = *scene().getMarkedNode<Panel>(PlayId::RouletteWheel);
    // The wheel already rests on sector 2 when this command arrives, so the spin to 3 starts from
    // a stopped needle rather than from a fresh dialog.
    sendCommand(wheel, ruby_roulette::Spin, 3);
    stepFor(5000);
    EXPECT_EQ(play.rubiesOnWheel(), AppConst::ValueRewardRuby().at(3));
}

TEST_F(Invasion, TheBlankSectorGivesOneMoreSpinForAVideo)
{
    openReadyScreen();
    const int rubies = user().ruby();
    // The dialog is opened without a win having been claimed, so the server is given the victory
    // with its spin still due. The bonus request of the video is answered from this state.
    server.storage.matches.save(server::Victory{.attacker = player.id, .spinDue = true});
    showInvadeClearDialog(scene(), {.stars = 3, .gold = 100, .trophies = 9}, ruby_roulette::SpinAgain,
                          OutfitData());
    stepFor(6000);

    const auto& videoButton =
        marked<Button>(*scene().getMarkedNode<Panel>(PlayId::RouletteWheel), spin_circle::VideoButton);
    tap(videoButton);
    stepFor(5000);
    EXPECT_THAT(requests.of(RemoteBindTakeCategory::InvadeRouletteBonus), SizeIs(1));
    // The second spin's result comes from the server, so no fixed number is expected here:
    // whatever the wheel shows must equal what the account gained.
    EXPECT_EQ(play.rubiesOnWheel(), account().user().ruby() - rubies);
    EXPECT_FALSE(videoButton.isTouchable());
}

TEST_F(Invasion, TheSecondSpinSoundsOnTheTimesOfTheFirst)
{
    openReadyScreen();
    server.storage.matches.save(server::Victory{.attacker = player.id, .spinDue = true});
    showInvadeClearDialog(scene(), {.stars = 3, .gold = 100, .trophies = 9}, ruby_roulette::SpinAgain,
                          OutfitData());
    stepFor(6000);
    // The log starts after the first spin has come to rest, so that spin's sounds are not counted
    // below.
    const SoundLog sounds;
    tap(marked<Button>(*scene().getMarkedNode<Panel>(PlayId::RouletteWheel), spin_circle::VideoButton));
    waitUntil([this] { return !requests.of(RemoteBindTakeCategory::InvadeRouletteBonus).empty(); });
    const auto played = [&sounds](Sound::File sound) {
        return std::ranges::count(sounds.names(), sound.make_str());
    };

    // Times run from the bonus request. At 2200 the spin sound has not played, at 5200 it has
    // played once without a hit, and by 5600 the hit has followed. A result of zero rubies makes
    // no hit sound.
    stepFor(2200);
    EXPECT_EQ(played(Sound::RubySpin), 0);
    stepFor(3000);
    EXPECT_EQ(played(Sound::RubySpin), 1);
    EXPECT_EQ(played(Sound::RubyHit), 0);
    stepFor(400);
    EXPECT_EQ(played(Sound::RubyHit), play.rubiesOnWheel() > 0 ? 1 : 0);
}

TEST_F(Invasion, OneThatIsGivenUpPaysNothingAndIsReportedWithItsAttempts)
{
    const int gold = account().user().gold();
    openReadyScreen();
    loseOneAttempt();
    play.start();
    play.quit();
    waitForScene(Route::Lobby);

    EXPECT_EQ(lastUpload().star(), 0);
    // The attempt that is broken off by quitting counts like a death: one lost and one quit give
    // 2, and dead_pos holds an entry for each.
    EXPECT_EQ(lastUpload().death_count(), 2);
    EXPECT_EQ(lastUpload().dead_pos().size(), 2);
    EXPECT_EQ(account().user().gold(), gold);
}

TEST_F(Invasion, LeavingTheReadyScreenClosesNoAttempt)
{
    openReadyScreen();
    tap(PlayId::BackButton);
    tap(DialogId::Yes);
    waitForScene(Route::Lobby);
    // Leaving still sends a report, but as play.start() was never called there is no attempt to
    // count in it.
    EXPECT_EQ(lastUpload().death_count(), 0);
}

TEST_F(Invasion, ARefusedReportOnLeavingTheReadyScreenKeepsItAndTheEndIsReportedAsTheFadeBegins)
{
    openReadyScreen();
    refuse(RemoteBindSignal::Upload, ReplayUpload);
    tap(PlayId::BackButton);
    tap(DialogId::Yes);
    waitForText("An error occured");
    pressBack();
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_NE(find(PlayId::OutfitButton), nullptr) << "the ready screen stays";

    // Forgets the signals sent so far, so the single PlayLeft expected at the end belongs to the
    // second, accepted leaving.
    shell.clear();
    tap(PlayId::BackButton);
    tap(DialogId::Yes);
    // Stops at the moment when the second report is answered but the question's closing animation
    // still runs. PlayLeft must not be out yet at that point; it follows on the way to the lobby.
    waitUntil([this] { return requests.of(ReplayUpload).size() == 2 && scene().getPendingStack() == 0; });
    ASSERT_GT(scene().getAnimationStack(), 0) << "the question is still closing";
    EXPECT_THAT(shell.sent(shell::code::PlayLeft), IsEmpty());
    waitForScene(Route::Lobby);
    EXPECT_THAT(shell.sent(shell::code::PlayLeft), SizeIs(1));
}

TEST_F(Invasion, ARevengeCannotBeAvenged)
{
    openReadyScreen();
    payload().revenge_mode(true);
    tap(PlayId::BackButton);
    tap(DialogId::Yes);
    waitForScene(Route::Lobby);
    EXPECT_EQ(lastUpload().can_revenge(), 0);
}

TEST_F(Invasion, ARefusedReportOfALossRecordsTheAttemptOnce)
{
    openReadyScreen();
    // With one life left the first death ends the play, which is why exactly one attempt is
    // expected in the report. Sending the refused report again must not raise that to 2.
    payload().life(1);
    play.runOutOfLife();
    refuse(RemoteBindSignal::Upload, ReplayUpload);
    pressBack();
    answerRefusal(DialogId::Yes);
    waitForScene(Route::Lobby);

    EXPECT_THAT(requests.of(ReplayUpload), SizeIs(2));
    EXPECT_EQ(lastUpload().death_count(), 1);
}

TEST_F(Invasion, TheBackKeyUnderTheAlertOfABrokenOffVideoUploadsTheLossAndLeadsToTheLobby)
{
    openReadyScreen();
    payload().life(1);
    play.runOutOfLife();
    shell.video = ScriptedShell::Answer::No;
    tap(*dynamic_cast<Panel&>(dialog()).getInteractiveNode(FailDialogVideoButton));
    waitForText(localized("ad_is_aborted"));

    // The alert lies over the fail dialog here. One press of the back key has to give up the whole
    // play, not merely close the alert.
    pressBack();
    waitForScene(Route::Lobby);
    EXPECT_THAT(requests.of(ReplayUpload), SizeIs(1));
    EXPECT_EQ(lastUpload().death_count(), 1);
}

TEST_F(Invasion, AWinIsShownAndClaimedOnceEvenIfItsReplayIsNeverAccepted)
{
    openReadyScreen();
    // Two refusals cover the first upload and the repeat asked for with Yes. The No after that
    // gives up the replay, yet the win must still be shown and must not be claimed a second time.
    refuse(RemoteBindSignal::Upload, ReplayUpload, 2);
    win();
    answerRefusal(DialogId::Yes);
    answerRefusal(DialogId::No);

    waitForText(localized("clear"));
    EXPECT_THAT(requests.of(RemoteBindTakeCategory::InvadeClear), SizeIs(1));
}

TEST_F(Invasion, APromotionIsNotedWithTheClearDialogOnceTheReplayIsAccepted)
{
    server.edit(player.id, [](server::User user) {
        // One trophy short of the next league, so a win that brings even a single trophy promotes
        // the player.
        user.trophy(AppConst::ValueLeagueBoundary(user.idx_league() + 1) - 1);
    });
    const int league = account().user().idx_league();
    openReadyScreen();
    refuse(RemoteBindSignal::Upload, ReplayUpload);
    win();
    waitForText("An error occured");
    // While the upload stands refused the promotion must not be noted yet; the same flag is
    // expected to be set once the repeated upload has led to the clear dialog.
    EXPECT_FALSE(payload().promoted_safe());

    pressBack();
    waitForText(localized("send_again"));
    tap(DialogId::Yes);
    waitForText(localized("clear"));
    ASSERT_EQ(account().user().idx_league(), league + 1);
    EXPECT_TRUE(payload().promoted_safe());
}

TEST_F(Invasion, ASkipCostsGoldAndABuiltInOpponentGetsNoReplay)
{
    enter();
    const int gold = user().gold();
    play.openInvasion();
    tap(PlayId::SkipButton);
    waitForScene(Route::Play);
    EXPECT_EQ(user().gold(), gold - AppConst::CostSkip(user().idx_league()));
    ASSERT_TRUE(isBuiltInUser(payload().idx_user()));
    EXPECT_TRUE(showsText(payload().nickname()));

    // The position of the user in BuiltInUsers is also the index of the maze: the third user,
    // number 2, has the third name under "opponents/". Both lists must keep the same order.
    const auto number = std::ranges::find(BuiltInUsers, payload().idx_user()) - BuiltInUsers.begin();
    play.payFuel();
    play.start();
    play.win(maps::mapNames("opponents/").at(number));
    waitForText(localized("clear"));
    EXPECT_THAT(requests.of(ReplayUpload), IsEmpty());
}

TEST_F(Invasion, AVideoPaysForMissingFuel)
{
    enter([](server::User user) {
        // An invasion costs 2 fuel, so 1 is not enough and the start button brings up the video
        // offer. Afterwards the 1 is still there, as the video pays in place of the fuel.
        user.fuel(1);
        user.fuel_last(libp::now());
    });
    play.openInvasion();
    tap(PlayId::StartButton);
    tap(DialogId::Yes);
    waitForScene(Route::Play);

    EXPECT_EQ(payload().entry(), PlayScreen::Ready);
    EXPECT_EQ(user().fuel(), 1);
}

// Closing the offer clicks, as every dialog does; the video button clicks as well.
TEST_F(Invasion, TheFuelOffersVideoButtonClicksBesidesTheOffersClosing)
{
    enter([](server::User user) {
        user.fuel(1);
        user.fuel_last(libp::now());
    });
    play.openInvasion();
    // No has to come first: it leaves the entry screen open for another tap on the start button,
    // whereas Yes plays the video and moves on to the play scene.
    for (const auto& [answer, clicks] : {std::pair{DialogId::No, 1}, std::pair{DialogId::Yes, 2}}) {
        SCOPED_TRACE(answer);
        tap(PlayId::StartButton);
        settle();
        const SoundLog sounds;
        tap(answer);
        EXPECT_EQ(std::ranges::count(sounds.names(), Sound::Click.make_str()), clicks);
    }
    waitForScene(Route::Play);
}

TEST_F(Invasion, TheMonsterUnderUpgradeSitsThePlayOut)
{
    server.edit(defender.id, [](server::User user) {
        // Puts the monster with index 0 under an upgrade that ends long after the 500 stepped
        // below.
        user.monster_upgrade(MonsterUpgradeBaseRef<false>::create(0, libp::now(), libp::now() + 3'600'000));
    });
    openReadyScreen();
    const std::vector<CharacterObject> before = play.board().getCharacters();
    play.start();
    stepFor(500);

    // Works in both directions: the monster with index 0 must stand where it stood, and each other
    // character must have moved.
    for (const CharacterObject& character : play.board().getCharacters())
        EXPECT_EQ(character.position == before[character.index].position, character.info.index == 0);
}

TEST_F(Invasion, AMazeOrRosterThatMakesNoSenseEndsInAnAlert)
{
    const std::vector<std::function<void()>> damages{
        [] { payload().monster_info({}); },
        [] { payload().monster_upgrade({}); },
        [] { payload().map(libp::shared_buf::create_from_string("<map")); },
        [] { payload().map(libp::shared_buf::create_from_string(simpleMaze({MonsterKind::Last}).c_str())); },
    };
    enter();
    for (const auto& damage : damages) {
        // The invasion is opened anew for each damage, since the payload has to be spoilt after it
        // was filled and before goTo() builds the play scene from it.
        play.openInvasion();
        damage();
        goTo(Route::Play);
        waitForText(localized("maze_is_unplayable"));
        pressBack();
        waitForScene(Route::Lobby);
    }
}

TEST_F(Invasion, TheDefenderWatchesEveryAttemptAtEachSpeed)
{
    openReadyScreen();
    loseOneAttempt();
    win();
    waitForText(localized("clear"));
    // Steps from the lost first attempt to the winning one, whose last event gives the length that
    // the replay is measured against.
    ASSERT_TRUE(session().replay().move_next());
    const long long winningTime = session().replay().current().events.back().time;
    const std::string replay = lastUpload().replay().make_str();

    startEmpty(defender);
    for (int speed = 1; speed <= 3; ++speed) {
        play.openReplay(replay, 1);
        EXPECT_TRUE(showsText(localized("replay") + " 1/2"));
        // The speed starts at 1 and each tap raises it by one, so speed 3 takes two taps. It is
        // set during the first attempt and must still hold when the scene comes back for the
        // second.
        for (int click = 1; click < speed; ++click)
            tap(PlayId::SpeedButton);
        waitUntil([this] { return play.board().isDead(); }, "the first attempt's end");

        waitForScene(Route::Play);
        EXPECT_TRUE(showsText("X" + std::to_string(speed)));
        waitUntil([this] { return play.board().isEnabled(); });
        const long long start = libp::now();
        waitForText(localized("you_have_watched_rep"));
        EXPECT_TRUE(play.board().isFinished());
        // A win that took 9000 has to be over after 3000 at speed 3, give or take 50. The clock
        // starts only once the board is enabled, so the delay before the start is left out.
        EXPECT_NEAR(libp::now() - start, winningTime / speed, 50);

        tap(DialogId::Close);
        waitForScene(Route::Lobby);
    }
}

} // namespace

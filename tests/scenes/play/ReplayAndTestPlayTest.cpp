/*
 * Covers two uses of the play scene: watching a recording, and clearing one's own maze twice in a
 * row before it is saved. Recordings are put together event by event in a ReplayContext,
 * serialised to text and opened from that text, so reading them back is exercised as well. Test
 * plays start from a maze whose monsters the player has been given, and the clears are counted
 * across successive play scenes. The tests then look at the dialogs, the scene that follows, and
 * what the session, the settings and the server hold.
 */
#include "builders/dialogs/PauseMenu.h"
#include "engine/app/Director.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayFixture.h"
#include "services/files/ResourceBank.h"
#include "ui/widgets/Commands.h"

using testing::IsEmpty;

namespace {

const std::string Maze = "opponents/opponent_03";

class Replays : public PlayFixture {
protected:
    /// In `simpleMaze`, whose one monster is character 1.
    void watch(const std::vector<std::deque<ReplayEvent>>& attempts)
    {
        // The player has to be signed in first, since the recording takes its monsters and upgrade
        // from user().
        enter();
        ReplayContext replay;
        replay.begin(user().monster_info(), user().monster_upgrade());
        replay.map() = libp::shared_buf::create_from_string(simpleMaze().c_str());
        for (const auto& events : attempts)
            replay.push({events});
        libp::shared_buf text;
        replay.serialize(text);
        play.openReplay(text.make_str(), 1);
    }

    // Character 1 kills the player at 300, which by itself ends an attempt.
    const ReplayEvent death{300, 1, ReplayEventFlag::Dead, ReplayEventType::Collision};
};

TEST_F(Replays, EachAttemptIsShownOnceHoweverItsEndsAreRecorded)
{
    const ReplayEvent end{death.time, ReplayEventType::AttemptEnd};
    // The attempts end by death and end mark, by the mark alone, and by the two in reverse order.
    // Counting both events of a pair would make more than three attempts of them.
    watch({{death, end}, {end}, {end, death}});
    waitForText(" 2/3");
    waitForText(" 3/3");
    waitForDialog();
    // Runs on after the final dialog, so that a second one raised by a leftover end event would be
    // noticed.
    stepFor(2000);
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(Replays, OneWithoutAttemptsEndsAtOnce)
{
    watch({});
    EXPECT_TRUE(showsText(localized("you_have_watched_rep")));
    pressBack();
    waitForScene(Route::Lobby);
}

TEST_F(Replays, AnEventThatMakesNoSenseEndsInAnAlert)
{
    for (const ReplayEvent& nonsense :
         {ReplayEvent{300, ReplayEvent::NoIndex, ReplayEventFlag::Dead, ReplayEventType::ConsumeableItem},
          // An outfit that is not in the table.
          ReplayEvent{0, ReplayEvent::NoIndex, outfitFlag(Outfit::Count), ReplayEventType::PermanentItem}}) {
        // The death is a proper end for the attempt, so the alert can only come from the event
        // before it.
        watch({{nonsense, death}});
        waitForText(localized("maze_is_unplayable"));
        tap(DialogId::Close);
        waitForScene(Route::Lobby);
    }
}

TEST_F(Replays, TheAttackersOutfitIsShownButNotKept)
{
    // At time 0 the recording names outfit 5, which the scene shows while the player's own
    // settings stay as they were.
    watch({{{0, ReplayEvent::NoIndex, outfitFlag(5), ReplayEventType::PermanentItem}, death}});
    EXPECT_EQ(play.scene().getConfiguration().outfit, 5);
    EXPECT_EQ(settings().outfit_safe(), Outfit::Starter);
    EXPECT_EQ(payload().life_max(), AppConst::MakeOutfitData(Outfit::Starter, 0).hit_point)
        << "the payload's outfit gives the life";
    settle();
    EXPECT_FALSE(play.scene().findSteeringPoint(Steering::Reverse));
}

TEST_F(Replays, TheTutorialsReplaySurvivesAPauseAndMovesTheTutorialOn)
{
    enter();
    session().tutorial().stage = TutorialStage::Replay;
    play.openReplay(ResourceBank::instance()->load("replay_tutorial.ns").make_str(), 1);
    EXPECT_TRUE(showsText(localized("your_maze_attacked")));
    EXPECT_EQ(find(PlayId::PauseButton), nullptr);

    settle();
    // There is no pause button to tap here, so the pause menu is reached by leaving the app for a
    // while.
    stayAway(1000);
    tap(pause_menu::ResumeButton);
    waitForScene(Route::Lobby);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::ToEditor);
}

TEST_F(Replays, TheTutorialsReplayHasItsZonesAndItsSpeedButtonHidden)
{
    enter();
    session().tutorial().stage = TutorialStage::Replay;
    play.openReplay(ResourceBank::instance()->load("replay_tutorial.ns").make_str(), 1);
    // A failed ASSERT returns from this lambda alone, which is why the test asks HasFatalFailure()
    // after the first call, before it dereferences the speed button.
    const auto expectHidden = [this] {
        for (const auto& [id, size] : {std::pair{PlayId::ReverseZone, engine::Size{500, 500}},
                                       {PlayId::RotateZone, engine::Size{500, 500}},
                                       {PlayId::SpeedButton, engine::Size{180, 180}}}) {
            const auto* control = dynamic_cast<InteractiveNode*>(scene().getMarkedNode(id));
            ASSERT_NE(control, nullptr) << id;
            EXPECT_FALSE(control->isVisible()) << id;
            EXPECT_EQ(control->getContentSize(), size) << id;
            // Hidden controls must still be registered for input, so the scene's mark and the
            // input surface have to yield the same node.
            EXPECT_EQ(find(id), control) << "on the input surface: " << id;
        }
    };
    expectHidden();
    if (HasFatalFailure())
        return;
    auto& speed = *scene().getMarkedNode<InteractiveNode>(PlayId::SpeedButton);
    // The command is sent without a speed to unpack and must still return null.
    EXPECT_EQ(speed.invokeFunc(1010000), nullptr);

    settle();
    stayAway(1000);
    tap(pause_menu::ResumeButton);
    settle();
    // Checked again because resuming from the pause must not bring the controls into view.
    expectHidden();
}

class TestPlay : public PlayFixture {
protected:
    void SetUp() override
    {
        const std::string maze = maps::readMap(Maze);
        const TestPlayer& owner = play.addOpponent("Bo", Maze);
        // The player gets the monsters of the maze's owner, so that the maze can be played with
        // the player's own roster.
        enter([&](server::User user) {
            user.monster_info(server.account(owner.id).user().monster_info().get_rawdata());
            user.monster_supply(100);
        });
        // Marks the local maze as changed, so that a later false shows that saving has cleared it.
        session().localmap_changed(true);
        play.openTest(maze);
    }

    void win()
    {
        play.start();
        play.win(Maze);
    }

    // Does not wait after the second win, because what follows depends on the caller: the saved
    // message or a refusal.
    void winTwice()
    {
        win();
        waitForScene(Route::Play);
        EXPECT_TRUE(showsText("1 / 2"));
        win();
    }
};

TEST_F(TestPlay, TwoClearsInARowSaveTheMaze)
{
    win();
    waitForScene(Route::Play);
    play.start();
    // One win followed by a death puts the count back to 0, so two more wins are needed. Without
    // the reset the first win of winTwice() would already complete the pair.
    play.die();
    waitForScene(Route::Play);
    EXPECT_TRUE(showsText("0 / 2"));
    winTwice();

    waitForText(localized("new_maze_saved"));
    EXPECT_EQ(server.maze(player.id), maps::readMap(Maze));
    EXPECT_EQ(session().localmap().make_str(), maps::readMap(Maze));
    EXPECT_FALSE(session().localmap_changed());
    tap(DialogId::Close);
    waitForScene(Route::Lobby);
}

TEST_F(TestPlay, ARefusedMazeIsNotAdoptedAndLeadsBackToTheEditor)
{
    // Taken before the play, to show later that the refused maze did not replace it.
    const std::string stored = session().localmap().make_str();
    // Has to be in place before the second win, which sends the upload. It refuses one request,
    // and declining to send again leads to the editor.
    refuse(RemoteBindSignal::Upload, RemoteBindUploadCategory::Map);
    winTwice();
    answerRefusal(DialogId::No);
    waitForScene(Route::Editor);

    EXPECT_EQ(session().localmap().make_str(), stored);
    EXPECT_TRUE(session().localmap_changed());
}

TEST_F(TestPlay, TheReadyScreenOffersNothingButTheStartAndTheWayBack)
{
    EXPECT_EQ(play.scene().getMarkedNode(PlayId::StartButton), nullptr);
    EXPECT_EQ(play.scene().getMarkedNode(PlayId::GoldGauge), nullptr);
    play.start();
    EXPECT_EQ(play.scene().getMarkedNode(PlayId::GoldGauge), nullptr);
}

TEST_F(TestPlay, TheBackKeyWaitsForThePlayButTheBackButtonLeadsToTheEditor)
{
    pressBack();
    // Gives a dialog or a change of scene time to appear before their absence is checked.
    stepFor(1000);
    EXPECT_EQ(route(), Route::Play);
    EXPECT_EQ(dialogCount(), 0);

    tap(PlayId::BackButton);
    waitForScene(Route::Editor);
    EXPECT_THAT(requests.of(RemoteBindUploadCategory::Map), IsEmpty());
}

TEST_F(TestPlay, ThePauseMenuLeadsToTheEditorWithoutAsking)
{
    play.start();
    tap(PlayId::PauseButton);
    tap(pause_menu::BackButton);
    // Reached with no confirmation tapped in between, which is what shows that nothing was asked.
    waitForScene(Route::Editor);
    EXPECT_THAT(requests.of(RemoteBindUploadCategory::Map), IsEmpty());
}

} // namespace

namespace {

class ReplayHud : public Replays {
protected:
    // Unlike watch(), this lets the test choose the speed and settles before the controls are
    // used.
    void watchAt(int speed)
    {
        enter();
        ReplayContext replay;
        replay.begin(user().monster_info(), user().monster_upgrade());
        replay.map() = libp::shared_buf::create_from_string(simpleMaze().c_str());
        // Long enough to click through at any speed.
        replay.push({{ReplayEvent{60000, 1, ReplayEventFlag::Dead, ReplayEventType::Collision}}});
        libp::shared_buf text;
        replay.serialize(text);
        play.openReplay(text.make_str(), speed);
        settle();
    }
};

TEST_F(ReplayHud, TheHiddenZonesLeaveTheLowerRightCornerToTheSpeedButton)
{
    watchAt(1);
    for (const int id : {PlayId::ReverseZone, PlayId::RotateZone}) {
        const engine::Node* zone = scene().getMarkedNode(id);
        ASSERT_NE(zone, nullptr) << id;
        EXPECT_FALSE(zone->isVisible()) << id;
        EXPECT_EQ(find(id), zone) << "on the input surface: " << id;
    }
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // This point, 20 from both edges, must reach the speed button and not a zone; the factor going
    // from 1 to 2 proves it.
    tapAt({screen.width - 20, 20});
    EXPECT_FLOAT_EQ(play.board().getReplayFactor(), 2);
    EXPECT_TRUE(showsText("X2"));
}

TEST_F(ReplayHud, EachClickTakesTheNextSpeedAndItsLabel)
{
    const struct {
        int start;
        std::vector<std::string> labels;
    } cases[] = {{1, {"X2", "X3", "X1", "X2"}}, {4, {"X1", "X2"}}};
    for (const auto& [start, labels] : cases) {
        SCOPED_TRACE(start);
        watchAt(start);
        EXPECT_TRUE(showsText("X" + std::to_string(start)));
        for (const std::string& label : labels) {
            tap(PlayId::SpeedButton);
            // Dropping the X from the label leaves the number, so "X3" is compared with a factor
            // of 3.
            EXPECT_EQ(std::to_string(static_cast<int>(play.board().getReplayFactor())), label.substr(1));
            EXPECT_TRUE(showsText(label)) << label;
        }
    }
}

TEST_F(ReplayHud, TheSpeedButtonsCommandShowsAnySpeed)
{
    watchAt(1);
    auto& speed = *scene().getMarkedNode<InteractiveNode>(PlayId::SpeedButton);
    EXPECT_EQ(speed.invokeFunc(1010000, command_data::pack(3)), nullptr);
    EXPECT_TRUE(showsText("X3"));
    EXPECT_FALSE(showsText("X1"));
    EXPECT_FLOAT_EQ(play.board().getReplayFactor(), 1) << "it only shows";
}

} // namespace

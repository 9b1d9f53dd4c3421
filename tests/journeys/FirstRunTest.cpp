/*
 * Plays the tutorial as a new player would, from the first launch to the free lobby, against the
 * test server. playTutorial() repeats act(), which lets the screen settle and then makes the move
 * that suits the current route, until isInFreePlay() holds. After each move it reads the step from
 * the settings file, which is how the tests know the steps passed and when to close the game and
 * start it again. expectFreePlay() then checks the outcome on the server and on screen.
 */
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "scenes/editor/EditorTutorial.h"
#include "scenes/level/LevelIds.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/planets/PlanetPage.h"
#include "scenes/lobby/LobbyIds.h"
#include "support/EditorHands.h"
#include "support/GameFixture.h"
#include "support/PlayDriver.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Pivot.h"

#include <fstream>
#include <sstream>

using testing::IsEmpty;

namespace {

// Hiding or stopping any ancestor hides the node, so this climbs to the root, whose null parent
// ends the walk as true. A null argument is therefore "shown", and callers must test for it first.
bool isShown(const engine::Node* node)
{
    return node == nullptr || (node->isRunning() && node->isVisible() && isShown(node->getParent()));
}

/// A newcomer who does what the tutorial asks, and nothing else, until it lets go.
class FirstRun : public GameFixture {
protected:
    /// Plays on from whatever the screen shows until the lobby is free. `restartAtStep`, if it is a step that
    /// the settings file comes to hold, closes the game there once and starts it again.
    void playTutorial(std::optional<int> restartAtStep = {})
    {
        // A bound on the moves, so that a tutorial that gets stuck fails with the texts on screen
        // instead of running for ever.
        constexpr int MostActions = 400;
        for (int action = 0; !isInFreePlay(); ++action) {
            if (action == MostActions)
                throw std::runtime_error("the tutorial does not end; the screen says " +
                                         testing::PrintToString(texts()));
            act();
            stepsSeen.insert(savedStep());
            if (restartAtStep && savedStep() == *restartAtStep) {
                // Cleared before the restart: the file may still hold the same step afterwards,
                // and the game would be closed again after every move.
                restartAtStep.reset();
                start(newcomer);
                resumedAt = route();
            }
        }
    }

    void expectFreePlay()
    {
        const server::Account account = server.account(newcomer.id);
        EXPECT_TRUE(account.user().flags().tutorial());
        EXPECT_EQ(account.user().fuel(), AppConst::StartingFuel);
        EXPECT_GT(account.user().gold(), 0);
        EXPECT_THAT(server.maze(newcomer.id), testing::HasSubstr("<MapData"));
        EXPECT_TRUE(showsText(localized("my_planet")));
    }

    // The tutorial flag alone is not enough, as the lobby may still have a dialog open or calls
    // queued that would bring up more.
    bool isInFreePlay()
    {
        return route() == Route::Lobby && user().flags().tutorial() && dialogCount() == 0 &&
               scene().canAcceptInput() && !scene().hasQueuedCalls();
    }

    /// What the file holds, as against the settings in memory.
    int savedStep() const
    {
        std::ifstream file(newcomer.profile.path(AppConf::FileName));
        std::stringstream text;
        text << file.rdbuf();
        const libp::Dynamic stored = DynamicNetTextSerializer::instance()->deserialize(text.str().c_str());
        return stored.cast<libp::DynamicMap<std::string>>().get<int>("tutostep");
    }

    void act()
    {
        settle();
        switch (route()) {
        case Route::Play: actInPlay(); break;
        case Route::Level: actInLevels(); break;
        case Route::Lobby: actInLobby(); break;
        case Route::Editor: actInEditor(); break;
        default: step();
        }
    }

    /// A dialog is answered yes if it may be, else closed. The first invasion's clear dialog is put up by
    /// hand, so that `dialog()` does not see it, and has only its OK button.
    void answerDialog()
    {
        const InteractiveNode* top = scene().getDialog();
        // Null if there is no dialog or it has no Yes node; both cases fall through to Close, as
        // does a Yes that cannot be touched.
        const auto* yes =
            top ? dynamic_cast<const InteractiveNode*>(top->getMarkedNode(DialogId::Yes)) : nullptr;
        tap(yes && yes->isTouchable() ? DialogId::Yes : DialogId::Close);
    }

    void actInPlay()
    {
        // The order matters: an open dialog comes before the board, and a visible start button
        // before any move on it.
        if (dialogCount() > 0) {
            answerDialog();
        } else if (const engine::Node* start = find(PlayId::StartButton); start && isShown(start)) {
            tap(*start);
        } else if (play.board().isFinished()) {
            // Only waits; the next act() answers the dialog.
            waitUntil([this] { return dialogCount() > 0; }, "the clear dialog");
        } else {
            playBoard();
        }
    }

    // Solutions are stored by name: category 0 and index 2 load "single/single_0_2". A mode not
    // listed throws at once, rather than using up the moves.
    void playBoard()
    {
        switch (payload().playmode()) {
        case PlayMode::Tutorial: play.followHints(1000 / 60); break;
        case PlayMode::Single:
            play.win(libp::make_str("single/single_%0_%1", payload().category(), payload().index()));
            break;
        case PlayMode::InvadeTutorial: play.win("tutorial_3"); break;
        default: throw std::runtime_error("the tutorial leads to an unexpected play");
        }
    }

    void actInLevels()
    {
        // Dialogs here are tapped at a fixed point, not through a button's id.
        if (dialogCount() > 0)
            tapAt({600, 400});
        else if (find(level_scene::GuideButton))
            tap(level_scene::GuideButton);
        else if (session().tutorial().stage == TutorialStage::ToInvasion)
            tap(level_scene::SearchButton);
        else
            step();
    }

    // The tutorial focuses the control that it wants pressed, so tapping the focused node follows
    // it without knowing the lesson. With no focus, time simply moves on.
    void actInLobby()
    {
        if (dialogCount() > 0) {
            answerDialog();
        } else if (const auto& focused = scene().getSurface(lobby::ControlSurface).get_focused();
                   focused.node) {
            tap(*focused.node);
        } else {
            step();
        }
    }

    // Does the whole lesson in one act(): places a new monster from the inventory, moves the first
    // one to the target and starts the test. The steps build on one another and must keep this
    // order.
    void actInEditor()
    {
        using namespace editor_tutorial;
        hands.openPanel(MonsterTab::Inventory);
        hands.dragFromPanel(MonsterTab::Inventory, 0, NewMonsterPlace);
        hands.select(FirstMonsterPlace);
        hands.move(FirstMonsterPlace, EditBoard::TutorialTarget);
        hands.choose(EditId::TestButton);
    }

    // A reference, so `newcomer.id` shows the new id once the player has signed in to another
    // account.
    TestPlayer& newcomer = addNewcomer("Grace");
    PlayDriver play{*this};
    EditorHands hands{*this};
    std::set<int> stepsSeen;
    // Empty until a restart has happened, so a step that never reaches the file makes the
    // comparison with the expected route fail.
    std::optional<Route> resumedAt;
};

TEST_F(FirstRun, FromTheSplashThroughEveryLessonIntoFreePlay)
{
    launch(newcomer);
    waitForScene(Route::Play);
    playTutorial();

    // Steps 4 and 5 never show up in the file after a move, which is why the Reopened cases leave
    // them out as well.
    EXPECT_EQ(stepsSeen, (std::set<int>{0, 1, 2, 3, 6, 7}));
    expectFreePlay();
}

TEST_F(FirstRun, AGuestPlaysTheTutorialAndIsAskedToSignInForTheNextLevel)
{
    shell.signIn = ScriptedShell::Answer::No;
    launch(newcomer);
    waitForText(localized("sign_google"));
    tap(DialogId::Close);
    waitForScene(Route::Play);
    playTutorial();
    expectFreePlay();
    // Copied now, because signing in below changes `newcomer.id`.
    const server::UserId guest = newcomer.id;
    EXPECT_EQ(settings().loginid(), "");

    tap(lobby::InvadeButton);
    waitForScene(Route::Level);
    // The search asks for an account too; answering No must leave the guest in the level scene
    // with no dialog open.
    tap(level_scene::SearchButton);
    waitForText(localized("sign_guest"));
    tap(DialogId::No);
    settle();
    EXPECT_EQ(dialogCount(), 0);

    auto& carousel = node<Pivot>(level_scene::Carousel);
    auto& meadow = dynamic_cast<InteractiveNode&>(*carousel.getPivotNode(0));
    // Levels count from 0, so the number of tutorial levels is also the index of the first level
    // after them.
    tap(*meadow.getChildByTag<Button>(planet_page::levelTag(LevelProgress::TutorialLevels)));
    waitForDialog();
    shell.signIn = ScriptedShell::Answer::Yes;
    tap(DialogId::Yes);
    // Startup has to be seen first: the next wait would otherwise end at once, while the level
    // scene is still up.
    waitForScene(Route::Startup);
    waitUntil([this] { return route() != Route::Startup; }, "the first scene after signing in");

    EXPECT_FALSE(server.exists(guest));
    EXPECT_NE(newcomer.id, guest);
    EXPECT_EQ(settings().loginid(), std::to_string(newcomer.id));
    EXPECT_EQ(server.account(newcomer.id).user().nickname(), "Grace");
}

// A saved step at which the game is closed, and the scene in which it must come up again.
struct Reopening {
    int step;
    Route resumedAt;
};

class Reopened : public FirstRun, public testing::WithParamInterface<Reopening> {};

TEST_P(Reopened, AtEachSavedStepTheTutorialGoesOnToFreePlay)
{
    launch(newcomer);
    waitForScene(Route::Play);
    playTutorial(GetParam().step);
    EXPECT_EQ(resumedAt, GetParam().resumedAt);
    expectFreePlay();

    // Once the tutorial is over, another start leads straight to the lobby, and the file holds 10,
    // a step that the uninterrupted run does not meet before playTutorial() returns.
    start(newcomer);
    settle();
    EXPECT_EQ(route(), Route::Lobby);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(savedStep(), 10);
}

// The editor's lesson and the last ones are not repeated once their step is saved.
INSTANTIATE_TEST_SUITE_P(Step, Reopened,
                         testing::Values(Reopening{0, Route::Play}, Reopening{1, Route::Level},
                                         Reopening{2, Route::Level}, Reopening{3, Route::Lobby},
                                         Reopening{6, Route::Lobby}, Reopening{7, Route::Lobby}),
                         [](const auto& row) { return std::to_string(row.param.step); });

} // namespace

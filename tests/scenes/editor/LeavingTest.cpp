/*
 * Covers the ways out of the editor and what each does to the maze. Leaving with the back button
 * uploads changes such as a sale, testing needs two clears before the edits reach the server, and
 * the back key drops them. The tests compare three places: the board being edited, the session's
 * local map and the server's copy. Failures are brought in after the edits, by spoiled uploads or
 * by a database trigger, and the local map must then be as it was.
 */
#include "EditorFixture.h"
#include "support/PlayDriver.h"

namespace {

using namespace testing;

class Leaving : public EditorFixture {
protected:
    // The monster is taken off the board first, because the strips that sell are on the
    // inventory's cards. This changes both the maze and the account, so there is something to
    // upload on leaving.
    void sellTheMonsterAtHome()
    {
        store(Home);
        hands.openPanel(MonsterTab::Inventory);
        hands.touchSellStrip(0);
        hands.choose(DialogId::Yes);
    }

    PlayDriver play{*this};
};

TEST_F(Leaving, TwoTestClearsSaveTheMazeThatInvadersThenMeet)
{
    // The edits turn this maze into the first starter, whose solution is known.
    enter();
    hands.select(Home);
    hands.move(Home, MiddleTrack);
    // The first visit serves only to obtain this text. It is put on the server by hand, and the
    // second visit starts from it.
    const std::string stored = editedMaze();
    server.setMaze(player.id, stored);
    enter();
    hands.select(MiddleTrack);
    hands.move(MiddleTrack, Home);
    hands.choose(ContextMenu::RotateButton);
    hands.choose(ContextMenu::OkButton);
    const std::string edited = editedMaze();
    ASSERT_NE(edited, stored);

    tap(EditId::TestButton);
    // One clear is not enough: after the first, the play scene comes up again and the server must
    // still hold the old maze. The edits undo the move, so the solution of "basic0" wins both
    // rounds.
    for (int clear = 0; clear < 2; ++clear) {
        waitForScene(Route::Play);
        EXPECT_EQ(server.maze(player.id), stored);
        play.start();
        play.win("basic0");
    }
    waitForText(localized("new_maze_saved"));

    TestPlayer& invader = addPlayer("Bo");
    // The saved match makes the player this invader's opponent, and the shield is ended so that
    // the invasion is not kept off.
    server.storage.matches.save({.attacker = invader.id, .defender = player.id});
    server.edit(player.id, [](server::User user) { user.shield_expire(0); });
    startEmpty(invader);
    skip(10 * 60'000);
    play.openInvasion();
    EXPECT_EQ(payload().idx_user(), player.id);
    EXPECT_EQ(payload().map().make_str(), edited);
}

TEST_F(Leaving, AnAbandonedTestKeepsTheEditsAndGoingBackDropsThem)
{
    enter();
    hands.select(Home);
    hands.move(Home, MiddleTrack);
    hands.choose(ContextMenu::OkButton);
    tap(EditId::TestButton);
    waitForScene(Route::Play);
    tap(PlayId::BackButton);
    waitForScene(Route::Editor);
    EXPECT_TRUE(characterAt(MiddleTrack));

    pressBack();
    waitForScene(Route::Lobby);
    // No map was uploaded at all, so the moved monster is back at Home for the next visit.
    EXPECT_THAT(requests.of(RemoteBindUploadCategory::Map), IsEmpty());
    EXPECT_TRUE(characterAt(session().localmap().make_str(), Home));
}

TEST_F(Leaving, AMazeOverTheSupplyIsNotTested)
{
    signIn();
    // Three monsters at 4 each need 12, and the supply is 8.
    hands.openEditor(simpleMaze({MonsterKind::Walker, MonsterKind::Walker, MonsterKind::Walker}));
    hands.choose(EditId::TestButton);
    EXPECT_TRUE(showsText(localized("you_need_to_upg_cap")));

    // The first press only closes the alert; the editor stays.
    pressBack();
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(route(), Route::Editor);
}

TEST_F(Leaving, ASoldMonsterLeavesTheStoredMaze)
{
    enter();
    sellTheMonsterAtHome();
    tap(EditId::BackButton);
    waitForScene(Route::Lobby);
    EXPECT_FALSE(characterAt(server.maze(player.id), Home));
    EXPECT_EQ(session().localmap().make_str(), server.maze(player.id));
}

TEST_F(Leaving, ARefusedUploadIsReportedAndChangesNothing)
{
    enter();
    sellTheMonsterAtHome();
    // Comes after the sale, which therefore goes through. Only the upload on leaving is refused.
    spoilUploads();
    hands.choose(EditId::BackButton);
    EXPECT_TRUE(showsText("An error occured:"));
    tap(DialogId::Close);
    waitForScene(Route::Lobby);
    EXPECT_TRUE(characterAt(session().localmap().make_str(), Home));
}

TEST_F(Leaving, AMazeThatTheServerCannotStoreEndsTheGame)
{
    enter();
    sellTheMonsterAtHome();
    server.storage.database.runScript(
        "CREATE TRIGGER broken BEFORE INSERT ON mazes BEGIN SELECT raise(ABORT, 'disk full'); END");
    tap(EditId::BackButton);
    waitForText("EditScene::navigateToLobby() server internal issue.");
    stepFor(1000);
    EXPECT_EQ(route(), Route::Editor);
    EXPECT_TRUE(characterAt(session().localmap().make_str(), Home));
}

TEST_F(Leaving, AMazeThatDoesNotLoadLeadsBackWithAnAlert)
{
    // A supply of 21 is one that the editor converts and uploads when it opens a sound maze. The
    // check after the loop shows that a maze that fails to load stops this too.
    signIn([](server::User user) { user.monster_supply(21); });
    requests.clear();
    // The first text is broken markup. The second is well formed, but names a monster kind that
    // the game lacks.
    for (const std::string& maze : {std::string("<map"), simpleMaze({77})}) {
        hands.openEditor(maze);
        EXPECT_TRUE(showsText(localized("maze_is_unplayable")));
        EXPECT_THAT(textsOf(EditId::SupplyGauge), ElementsAre("1/1")) << "the gauge as first built";
        tap(DialogId::Close);
        waitForScene(Route::Lobby);
    }
    EXPECT_THAT(requests.of(RemoteBindSignal::Upload), IsEmpty());
}

} // namespace

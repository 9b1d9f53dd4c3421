/*
 * Plays the editor's tutorial lesson from the outside, through touches on a real scene and a test
 * server. The fixture signs a player in, sets the tutorial stage and opens the editor; the tests
 * then follow or leave the path of opening the inventory, placing the stored monster, selecting
 * the one at Home and moving it. Where a test watches the path itself, it asks which step the
 * lesson awaits. The others check what is left at the end: the session's stage, the route, and the
 * maze on the server or in the session.
 */
#include "EditorFixture.h"

namespace {

using namespace testing;
using editor_tutorial::awaits;
using editor_tutorial::Step;

class Guidance : public EditorFixture {
protected:
    // The stage is written between sign-in and opening, so that the editor starts with the lesson
    // already due. A maze that a test wants to see there has to be on the server before this call.
    void beginTutorial()
    {
        signIn();
        session().tutorial().stage = TutorialStage::Editor;
        hands.openEditor();
    }

    /// Stores the starter maze with a star added at `place`.
    void storeMazeWithStarAt(Point place)
    {
        const auto map = MapData::create();
        map->parse(maps::readMap("basic0").c_str());
        EditBoard board;
        board.load(map.get());
        board.setFocusedLayer(EditLayer::Items);
        // A failed ASSERT leaves only this helper, not the test that called it. The callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a maze that
        // has no star.
        ASSERT_NE(board.addItem(place, ItemType::Star, 4), EditBoard::NoKey);
        libp::shared_buf maze;
        board.build(maze);
        server.setMaze(player.id, maze.make_str());
    }

    // Does the whole lesson except its last touch, the test button. The stored monster, index 1,
    // ends on UpperTrack, and the one from Home, index 0, on MiddleTrack.
    void placeAndMove()
    {
        hands.openPanel(MonsterTab::Inventory);
        hands.dragFromPanel(MonsterTab::Inventory, 0, UpperTrack);
        hands.select(Home);
        hands.move(Home, MiddleTrack);
    }
};

// The parameter is the number in the name of a starter map, so 3 stands for "basic3".
class Starter : public Guidance, public WithParamInterface<int> {};

TEST_P(Starter, TheTutorialEndsInTheLobbyWithTheMazeSaved)
{
    server.setMaze(player.id, maps::readMap("basic" + std::to_string(GetParam())));
    beginTutorial();
    placeAndMove();
    tap(EditId::TestButton);
    waitForScene(Route::Lobby);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::MonsterUpgrade);
    // On an empty track, value() throws and so fails the test; no separate check for a missing
    // monster is needed.
    EXPECT_EQ(characterAt(server.maze(player.id), MiddleTrack).value().index, 0);
    EXPECT_EQ(characterAt(server.maze(player.id), UpperTrack).value().index, 1);
}

// Range leaves out its end: the maps are "basic0" to "basic7".
INSTANTIATE_TEST_SUITE_P(Guidance, Starter, Range(0, 8));

TEST_F(Guidance, TheTutorialCannotBeLedAstray)
{
    beginTutorial();
    // None of these four touches may count while the inventory is awaited, not even the selection
    // of Home, which is right only two steps later.
    hands.choose(EditId::BackButton);
    hands.choose(EditId::TestButton);
    hands.openPanel(MonsterTab::Shop);
    hands.select(Home);
    EXPECT_TRUE(awaits(Step::OpenInventory));
    EXPECT_FALSE(menuIsOpen());

    hands.openPanel(MonsterTab::Inventory);
    hands.choose(MonsterPanel::tabId(MonsterTab::Shop));
    hands.touchSellStrip(0);
    EXPECT_EQ(dialogCount(), 0);
    // MiddleTrack is the goal of the later move, not of this drop. The refused drop also sets the
    // lesson back from placing to opening the inventory, which is why the panel is opened anew
    // below.
    hands.dragFromPanel(MonsterTab::Inventory, 0, MiddleTrack);
    EXPECT_TRUE(awaits(Step::OpenInventory));
    EXPECT_FALSE(characterAt(MiddleTrack));

    hands.openPanel(MonsterTab::Inventory);
    hands.dragFromPanel(MonsterTab::Inventory, 0, UpperTrack);
    // Only the monster at Home is accepted here. The one just placed and the runner both leave the
    // step as it is.
    hands.select(UpperTrack);
    hands.select(Runner);
    EXPECT_TRUE(awaits(Step::SelectMonster));

    hands.select(Home);
    // With the menu open, removing, confirming and touching elsewhere must all fail, because the
    // move that follows still needs this menu.
    hands.choose(ContextMenu::RemoveButton);
    hands.choose(ContextMenu::OkButton);
    hands.select(OffTrack);
    // The monster stays at Home after this drop, so the next move can start from there again.
    hands.move(Home, {6.5F, 4});
    EXPECT_TRUE(characterAt(Home));
    hands.move(Home, MiddleTrack);
    EXPECT_TRUE(awaits(Step::Finish));
}

// The lesson's menu only moves, and only to one place: opened on the new monster's place, it could not be
// closed again.
TEST_F(Guidance, NoMenuOpensOnTheNewMonstersPlaceEvenForAnItemThere)
{
    ASSERT_NO_FATAL_FAILURE(storeMazeWithStarAt(UpperTrack));

    beginTutorial();
    hands.select(UpperTrack);
    EXPECT_FALSE(menuIsOpen());
    EXPECT_TRUE(awaits(Step::OpenInventory));

    hands.openPanel(MonsterTab::Inventory);
    EXPECT_TRUE(awaits(Step::PlaceMonster));
}

// Found on another layer, a star would open a menu that the lesson cannot close, and the inventory that it
// asks for would stay shut.
TEST_F(Guidance, AnObjectOfAnotherLayerOpensNoMenuDuringTheLesson)
{
    constexpr Point Star{1.5F, 1};
    ASSERT_NO_FATAL_FAILURE(storeMazeWithStarAt(Star));

    beginTutorial();
    hands.select(Star);
    EXPECT_FALSE(menuIsOpen());
    hands.openPanel(MonsterTab::Inventory);
    EXPECT_TRUE(awaits(Step::PlaceMonster));
    hands.dragFromPanel(MonsterTab::Inventory, 0, UpperTrack);
    hands.select(Home);
    // Touching the star has put the focus on the item layer, so the monster must be found from a
    // layer that is not its own.
    EXPECT_TRUE(menuIsOpen()) << "the monster is found from the star's layer";
}

// A monster bought during the lesson would take the supply that the stored one needs, and the lesson asks
// for the stored one to be placed: so the shop stays shut until the lesson ends.
TEST_F(Guidance, NoMonsterCanBeBoughtDuringTheLessonSoTheStoredOneAlwaysFits)
{
    // The first monster in the shop costs 10'000, so a purchase cannot fail here for want of gold.
    signIn([](server::User user) {
        user.gold(100'000);
        user.planet_level(2);
    });
    session().tutorial().stage = TutorialStage::Editor;
    hands.openEditor();
    hands.openPanel(MonsterTab::Inventory);
    ASSERT_TRUE(awaits(Step::PlaceMonster));

    hands.choose(MonsterPanel::tabId(MonsterTab::Shop));
    hands.dragFromPanel(MonsterTab::Shop, 0, MiddleTrack);
    // The test accepts either outcome of the drag, a question or none. If one does come up, it is
    // answered with Yes, so that a purchase that was possible would show on the board.
    if (dialogCount() > 0)
        hands.choose(DialogId::Yes);
    EXPECT_FALSE(characterAt(MiddleTrack));

    while (dialogCount() > 0)
        pressBack();
    hands.openPanel(MonsterTab::Inventory);
    hands.dragFromPanel(MonsterTab::Inventory, 0, UpperTrack);
    EXPECT_TRUE(awaits(Step::SelectMonster));
}

TEST_F(Guidance, ARefusedMazeStillHandsTheTutorialOn)
{
    beginTutorial();
    placeAndMove();
    // Spoiled only now, after the placing and moving, so that the upload at the lesson's end is
    // the one refused.
    spoilUploads();
    hands.choose(EditId::TestButton);
    EXPECT_TRUE(showsText("An error occured:"));
    tap(DialogId::Close);
    waitForScene(Route::Lobby);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::MonsterUpgrade);
    // The session's map still has its monster at Home: the refused edits have not replaced it,
    // although the stage has moved on.
    EXPECT_TRUE(characterAt(session().localmap().make_str(), Home));
}

// The hand keeps pointing at the button that ended the lesson for as long as the scene stays.
TEST_F(Guidance, AMazeThatTheServerCannotStoreEndsTheGameAtTheLessonsEnd)
{
    beginTutorial();
    placeAndMove();
    const engine::Node* hand = find(EditId::GuideCursor);
    // The trigger aborts each insert into the table, so the request itself is sound and the
    // failure arises inside the server.
    server.storage.database.runScript(
        "CREATE TRIGGER broken BEFORE INSERT ON mazes BEGIN SELECT raise(ABORT, 'disk full'); END");
    tap(EditId::TestButton);
    waitForText("EditScene::showTutorialStep6() server internal issue.");
    stepFor(1000);

    EXPECT_EQ(route(), Route::Editor);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::MonsterUpgrade);
    ASSERT_THAT(hand, NotNull());
    // The pointer was taken before the tap. Finding the same node again, still with a parent,
    // shows that the hand was neither removed nor replaced.
    ASSERT_EQ(find(EditId::GuideCursor), hand);
    EXPECT_THAT(hand->getParent(), NotNull());
}

TEST_F(Guidance, ALessonThatWasSavedBeforeIsNotAskedForAgain)
{
    // Two monsters already stand in this maze, so the lesson asks for no placing and no move, and
    // the test button alone ends it.
    server.setMaze(player.id, simpleMaze({MonsterKind::Walker, MonsterKind::Walker}));
    beginTutorial();
    tap(EditId::TestButton);
    waitForScene(Route::Lobby);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::MonsterUpgrade);
}

TEST_F(Guidance, AFirstVisitWaitsForTheInventoryAndKeepsItsSmallBar)
{
    // The flag is set while the settings are prepared, before the scene is entered. Opening the
    // inventory clears it, so the wait happens on one visit only.
    player.prepareSettings = [](AppConf& conf) { conf.first10(true); };
    enter([](server::User user) {
        user.planet_level(1);
        user.gold(500);
    });
    hands.choose(EditId::BackButton);
    hands.openPanel(MonsterTab::Shop);
    EXPECT_FALSE(node<MonsterPanel>(EditId::Monsters).isOpen());

    hands.openPanel(MonsterTab::Inventory);
    EXPECT_FALSE(settings().first10());
    EXPECT_THAT(find(EditId::GuideCursor), IsNull());
    hands.touchSellStrip(0);
    hands.choose(DialogId::Yes);
    // Selling the stored monster adds 1000 to the 500 in gold. The supply stays at 4 of 8, as that
    // monster was not on the board. The matcher allows no third text in the bar.
    EXPECT_THAT(textsOf(BaseSceneEx::UpperBarId), UnorderedElementsAre("1500", "4/8"));
    EXPECT_TRUE(showsText(localized("new_maze")));
    tap(EditId::BackButton);
    waitForScene(Route::Lobby);
}

} // namespace

/*
 * Tests how objects on the editor's board are selected, moved, turned and stored through the
 * context menu. Most tests touch a point, drag the menu's grip and then compare the board's data
 * with the nodes drawn for it: figures, labels, the menu and the mark that shows whether a drop is
 * allowed. Touches must work across layers and near the closed panel. The last two tests look at
 * drawing alone, the final one with a board and view of its own.
 */
#include "EditorFixture.h"
#include "support/ErrorMatchers.h"

namespace {

using namespace testing;
using libp::QuadDirection;

using Selection = EditorFixture;

TEST_F(Selection, AMonsterIsMovedTurnedAndStored)
{
    enter();
    hands.select(Home);
    hands.move(Home, MiddleTrack);
    EXPECT_FALSE(characterAt(Home));
    EXPECT_EQ(characterAt(MiddleTrack).value().dir, QuadDirection::Right);
    ASSERT_THAT(figureAt(MiddleTrack), NotNull());

    hands.choose(ContextMenu::RotateButton);
    EXPECT_EQ(characterAt(MiddleTrack).value().dir, QuadDirection::Left);
    // The figure is drawn facing right without rotation, so a turn to the left is 180 degrees.
    EXPECT_EQ(figureAt(MiddleTrack)->getRotation(), 180);

    hands.choose(ContextMenu::RemoveButton);
    hands.choose(DialogId::Yes);
    EXPECT_FALSE(characterAt(MiddleTrack));
    EXPECT_THAT(figureAt(MiddleTrack), IsNull());
    // The label with the monster's level is a text on the board, so an empty list shows that it
    // went together with the figure.
    EXPECT_THAT(textsOf(EditId::Board), IsEmpty());
    EXPECT_THAT(textsOf(EditId::SupplyGauge), ElementsAre("0/8"));
    EXPECT_FALSE(menuIsOpen());
}

TEST_F(Selection, ARefusedDragPutsTheMenuBack)
{
    enter();
    hands.select(Home);
    // The finger stops 9 and 5 units off the place. The mark must still sit exactly on the place,
    // which shows that it snaps to the board and does not follow the finger.
    hands.hold(hands.onScreen(Home), hands.onScreen(OffTrack) + engine::Vec2{9, 5});
    EXPECT_TRUE(placingMark().isVisible());
    EXPECT_FALSE(placingMark().isChecked());
    EXPECT_EQ(placingMark().getPosition(), hands.onScreen(OffTrack));
    input().touchEnded(hands.onScreen(OffTrack));
    step(2);
    EXPECT_TRUE(characterAt(Home));
    EXPECT_EQ(node(EditId::Menu).getPosition(), hands.onScreen(Home));
    EXPECT_FALSE(placingMark().isVisible());
}

// The grip answers only a release on itself; a touch that the system cancels reaches no node at all.
TEST_F(Selection, ADragThatEndsOffTheGripMovesNothingAndLeavesAllWhereTheDragLeftIt)
{
    // MiddleTrack is a valid goal, so a release on the grip would move the monster there. These
    // two endings never reach the grip.
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"cancelled", [this] { input().cancelTouches(); }},
        {"released beside the grip",
         [this] {
             input().touchEnded(hands.onScreen(MiddleTrack) + engine::Vec2{0, 200});
         }},
    };
    enter();
    for (const auto& [ending, end] : endings) {
        // Opened anew for each ending, because the one before leaves the menu and the mark in the
        // middle of a drag.
        hands.openEditor();
        hands.select(Home);
        hands.hold(hands.onScreen(Home), hands.onScreen(MiddleTrack));
        // Read before the drag ends, while the menu is still at the place to which it was carried.
        const engine::Vec2 leftAt = node(EditId::Menu).getPosition();
        end();
        step(2);
        EXPECT_TRUE(characterAt(Home)) << ending;
        EXPECT_EQ(node(EditId::Menu).getPosition(), leftAt) << ending;
        EXPECT_TRUE(placingMark().isVisible()) << ending;
        EXPECT_TRUE(placingMark().isChecked()) << ending;
    }
}

TEST_F(Selection, TheRunnerAndAMonsterUnderUpgradeCannotBeStored)
{
    enter([](server::User user) {
        // The upgrade is for index 0, the monster at Home, and ends 3'600'000 after now, so it is
        // still running when the menu is used.
        user.monster_upgrade(UpgradeBaseRef<false>::create(0, libp::now(), libp::now() + 3'600'000));
    });
    hands.select(Runner);
    hands.choose(ContextMenu::RemoveButton);
    dismiss("player_cant_removed");

    hands.select(Home);
    EXPECT_FALSE(menuIsOpen()) << "a touch outside only closes the menu";
    hands.select(Home);
    hands.choose(ContextMenu::RemoveButton);
    dismiss("this_monster_is_upg");
    EXPECT_TRUE(characterAt(Home));
}

TEST_F(Selection, AMonsterOnTheLowestTrackIsNotCoveredByTheClosedPanel)
{
    constexpr Point Lowest{7.5F, 1};
    enter();
    hands.select(Home);
    hands.move(Home, Lowest);
    // The menu has to be closed first. A touch while it is open would only close it and say
    // nothing about the panel.
    hands.choose(ContextMenu::OkButton);
    ASSERT_FALSE(menuIsOpen());

    hands.select(Lowest);
    EXPECT_TRUE(menuIsOpen());
}

TEST_F(Selection, ATapBesideTheCurrentLayerSelectsAnItemThereAndOpensItsMenuOutsideTheLesson)
{
    constexpr Point Star{9.5F, 3};
    std::string maze = maps::readMap("basic0");
    // Inserted before the last closing tag, so the star becomes the final child of the map and the
    // rest of the text stays as it was.
    maze.insert(maze.rfind("</MapData>"), R"(  <Item pos="9#5" ori="0" type="1" dur="4" />
)");
    server.setMaze(player.id, maze);
    const auto layer = [this] { return scene<EditScene>().getBoard().getFocusedLayer(); };

    // The star takes the focus to its own layer in both rounds; only the menu depends on the
    // lesson. A touch on an empty place changes neither.
    for (const bool lesson : {false, true}) {
        signIn();
        if (lesson)
            session().tutorial().stage = TutorialStage::Editor;
        hands.openEditor();
        hands.select(OffTrack);
        EXPECT_EQ(layer(), EditLayer::Characters);
        EXPECT_FALSE(menuIsOpen());

        hands.select(Star);
        EXPECT_EQ(layer(), EditLayer::Items) << lesson;
        EXPECT_EQ(menuIsOpen(), !lesson);
    }
}

TEST_F(Selection, AMonsterThatTheRosterLacksIsDrawnAsANewOne)
{
    // Labels count from one: the stored level 6 is shown as 7. The sprinter is not in the roster
    // and gets the label of a new monster, 1.
    signIn([](server::User user) { user.monster_info({RosterEntry::create(MonsterKind::Walker, 6)}); });
    hands.openEditor(simpleMaze({MonsterKind::Walker, MonsterKind::Sprinter}));
    EXPECT_THAT(textsOf(EditId::Board), UnorderedElementsAre("7", "1"));
    EXPECT_EQ(dialogCount(), 0);
}

// Neither a map nor a purchase hands the view such a heading; a caller that does gets the reason, and no
// monster.
TEST_F(Selection, AMonsterThatFacesNoWayIsRefusedWithItsLabelAlreadyBesideItsPlace)
{
    enter();
    EditBoard board;
    EditBoardView view(board, TouchHandler());
    board.setFocusedLayer(EditLayer::Characters);
    // The board takes the monster with any heading and gives it a key; it is the view that refuses
    // the value 4.
    const int key =
        board.addCharacter(Home, {monsterType(MonsterKind::Walker), static_cast<QuadDirection>(4), 0});
    EXPECT_ERROR(view.addCharNode(key), "EditScene::addCharNode() Unexpected direction is caught.");
    // The label is added before the heading is examined, so it remains after the error, and the
    // one child is that label, not a figure. The size is asserted because front() must not be
    // called on an empty list.
    ASSERT_EQ(view.area()->getChildren().size(), 1U);
    const engine::Vec2 besideHome = EditBoardView::toNodePoint(Home) + engine::Vec2{40, -40};
    EXPECT_EQ(view.area()->getChildren().front()->getPosition(), besideHome);
}

} // namespace

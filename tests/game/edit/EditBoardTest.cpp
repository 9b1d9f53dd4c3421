/*
 * Checks EditBoard, which holds a maze under edit: how touches snap, which placements are allowed,
 * how the focused object moves and turns, and which mazes are valid. The tests share a fixture
 * with one board; a typical one adds objects, focuses a layer, picks an object and then asks or
 * changes something. That order matters, because checks and moves read the focused layer and key.
 * Maps leave through build() and return through MapData::parse() and load(), so some tests compare
 * whole texts. Board points have y growing upwards, while map cells count rows from the top.
 */
#include "game/edit/EditBoard.h"

#include "game/map/MapData.h"
#include "game/rules/TutorialStage.h"
#include "support/ErrorMatchers.h"

#include <algorithm>
#include <cmath>
#include <vector>

using libp::Orientation;
using libp::QuadDirection;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Point = EditBoard::Point;

// Has no heading of its own; addCharacter() fills in one along the edge, Up on a vertical edge and
// Right on a horizontal one.
constexpr CharacterInfo Player(CharacterType::Player, QuadDirection::None, CharacterInfo::NoRosterIndex);
constexpr Point BridgeCentre(5.5, 3.5);

// The slot is the roster index that removeDanglingObjects() later checks the kind against.
constexpr CharacterInfo monster(int kind, int slot)
{
    return {monsterType(kind), QuadDirection::None, slot};
}

std::string textOf(const EditBoard& board)
{
    libp::shared_buf text;
    board.build(text);
    return text.make_str();
}

// Bad text throws in parse(), before the board is touched. The map is gone when this returns, so
// the board must have taken over what it needs.
void load(EditBoard& board, const std::string& text)
{
    MapData map;
    map.parse(text.c_str());
    board.load(&map);
}

class Editor : public testing::Test {
protected:
    /// The smallest valid maze: one tile, closed by a bridge.
    void buildSquare()
    {
        // The pieces take the left and right edges of the tile; the horizontal bridge covers its
        // bottom and top edges, (5.5, 3) and (5.5, 4), and so closes the loop.
        board.addPath({5, 3.5});
        board.addPath({6, 3.5});
        board.addBridge(BridgeCentre, Orientation::Horizontal);
        board.addCharacter({5, 3.5}, Player);
    }

    void addRow(int firstColumn, int lastColumn, float y)
    {
        for (int column = firstColumn; column <= lastColumn; ++column)
            board.addPath({static_cast<float>(column) + 0.5F, y});
    }

    // The layer is set first because pickObject() searches the focused layer and setting a layer
    // drops the focus.
    int focus(EditLayer layer, Point point)
    {
        board.setFocusedLayer(layer);
        return board.pickObject(point);
    }

    Placement placement(Point point) const { return board.checkPlaceable(point, nullptr); }

    // The board reads this through the lambda on demand, so a test can change the stage midway.
    int stage = TutorialStage::None;
    EditBoard board{[this] { return stage; }};
};

TEST_F(Editor, AddingSnapsAndARefusalUsesNoKey)
{
    // Counted along the axes, the touch is 0.4 from the midpoint (0.5, 3) and 0.6 from (0, 3.5).
    // The next touch snaps to the same edge, which is now taken.
    EXPECT_EQ(board.addPath({0.2F, 3.1F}), 1);
    EXPECT_EQ(board.addPath({0.6F, 2.9F}), EditBoard::NoKey);
    // These touches land on the bottom border (3.5, 0) and the left border (0, 4.5); the bridge
    // after them lands on a tile of the bottom row.
    EXPECT_EQ(board.addPath({3.5, 0.2F}), EditBoard::NoKey);
    EXPECT_EQ(board.addPath({0.1F, 4.4F}), EditBoard::NoKey);
    EXPECT_EQ(board.addBridge({5.3F, 0.7F}, Orientation::Vertical), EditBoard::NoKey);
    // One counter serves all four layers, so after the refusals the bridge gets 2, the item 3 and
    // the character 4.
    EXPECT_EQ(board.addBridge({3, 2}, Orientation::Vertical), 2);
    EXPECT_EQ(board.addItem({4.1F, 2.7F}, ItemType::Shield, 0), 3);
    EXPECT_EQ(board.addCharacter({4.1F, 2.7F}, Player), 4);

    EXPECT_EQ(board.getPath(1).pos, Point(0.5, 3));
    EXPECT_EQ(board.getPath(1).ori, Orientation::Horizontal);
    EXPECT_EQ(board.getBridge(2).pos, Point(3.5, 1.5));
    EXPECT_EQ(board.getCharacter(4).pos, Point(4, 2.5));
    EXPECT_EQ(board.getCharacter(4).dir, QuadDirection::Up);
    EXPECT_FALSE(board.canPlaceItem({4, 2.5}));
    EXPECT_TRUE(board.canPlaceCharacter({4, 3.5}));
    // Key 2 exists but belongs to the bridge, so the path getter does not find it.
    EXPECT_THROW(board.getPath(2), std::out_of_range);
}

TEST_F(Editor, EveryEdgeSurvivesTheTripThroughItsMapCell)
{
    for (int x = 0; x < 17; ++x) {
        for (int y = 0; y < 9; ++y) {
            // A cell owns its bottom and right edges: Down gives (x + 0.5, 8 - y) and Right gives
            // (x + 1, 8.5 - y). Cell (3, 5) thus yields (3.5, 3) and (4, 3.5).
            for (const QuadDirection side : {QuadDirection::Down, QuadDirection::Right}) {
                const Point touch = EditBoard::toBoardPoint({x, y}, side) + Point(0.2F, -0.2F);
                EXPECT_EQ(EditBoard::toIntPoint(EditBoard::getNormalizedEdge(touch)), libp::Point<int>(x, y));
            }
        }
    }
    // The edge above a cell is stored as the bottom edge of the cell over it, so Up has no
    // mapping.
    EXPECT_THROW(EditBoard::toBoardPoint({0, 1}, QuadDirection::Up), libp::error);
}

TEST_F(Editor, ATouchSnapsToTheEdgeMidpointNearestAlongTheAxes)
{
    int checked = 0;
    // The sweep runs from about -0.49 to 17.75 across and -0.47 to 9.42 up, so it includes touches
    // just outside the 17 by 9 board.
    for (int i = -10; i <= 360; ++i) {
        for (int j = -10; j <= 200; ++j) {
            const Point touch(static_cast<float>(i) * 0.0493F, static_cast<float>(j) * 0.0471F);
            std::vector<float> distances;
            // Here x and y count half units. If exactly one is odd, the point is an edge midpoint;
            // two odd values give a tile centre and two even ones a corner.
            for (int x = 2 * static_cast<int>(std::floor(touch.x)) - 2; x <= 2 * touch.x + 4; ++x) {
                for (int y = 2 * static_cast<int>(std::floor(touch.y)) - 2; y <= 2 * touch.y + 4; ++y) {
                    if ((x + y) % 2 != 0)
                        distances.push_back(std::abs(x / 2.0F - touch.x) + std::abs(y / 2.0F - touch.y));
                }
            }
            // The two smallest distances are enough: if they nearly tie, rounding may favour
            // either edge, so the touch is skipped.
            std::ranges::partial_sort(distances, distances.begin() + 2);
            if (distances[1] - distances[0] < 1e-3F)
                continue; // on the border between two diamonds
            const Point edge = EditBoard::getNormalizedEdge(touch);
            ASSERT_NEAR(std::abs(edge.x - touch.x) + std::abs(edge.y - touch.y), distances[0], 1e-4F)
                << touch.x << ", " << touch.y;
            ++checked;
        }
    }
    // The sweep has 371 * 211 = 78281 touches; this limit fails the test if too many of them were
    // skipped as ties.
    EXPECT_GT(checked, 50000);
    // A corner counts for the tile to its right and below.
    EXPECT_EQ(EditBoard::getNormalizedTile({3, 2}), Point(3.5, 1.5));
}

TEST_F(Editor, SupplyAddsEachMonstersShareAndFailsForAKindWithoutOne)
{
    board.addCharacter({3.5, 3}, Player);
    EXPECT_EQ(board.getCharactersSupply(), 0);
    board.addCharacter({4.5, 3}, monster(0, 0));
    board.addCharacter({5.5, 3}, monster(1, 1));
    EXPECT_EQ(board.getCharactersSupply(), 9);
    EXPECT_EQ(board.getCount(CharacterType::Player), 1);

    // Adding a kind that has no supply value succeeds; the error comes when the sum is asked for.
    board.addCharacter({6.5, 3}, monster(3, 2));
    EXPECT_THAT([&] { board.getCharactersSupply(); },
                FailsWith("AppConst::ValueMonsterSupply() index is out of range."));
}

TEST_F(Editor, APathNeedsAnEdgeThatNoBridgeCovers)
{
    board.addBridge(BridgeCentre, Orientation::Horizontal);
    board.addPath({6, 3.5});

    // A horizontal bridge covers the horizontal edges below and above its tile, not those at its
    // sides, so (5, 3.5) stays free further down.
    EXPECT_EQ(placement({5.5, 3}), Placement::Blocked);
    EXPECT_EQ(placement({5.5, 4}), Placement::Blocked);
    EXPECT_EQ(placement({6, 3.5}), Placement::Blocked);

    Point snapped;
    EXPECT_EQ(board.checkPlaceable({5.1F, 3.4F}, &snapped), Placement::Free);
    // Outside leaves the output point alone, so it still holds the result of the call before.
    EXPECT_EQ(board.checkPlaceable({3.5, 0}, &snapped), Placement::Outside);
    EXPECT_EQ(snapped, Point(5, 3.5));
}

TEST_F(Editor, BridgesKeepAFreeTileBetweenThem)
{
    board.addBridge(BridgeCentre, Orientation::Vertical);
    board.addPath({9.5, 4});
    board.setFocusedLayer(EditLayer::Bridges);

    // A diagonal neighbour is too close, while two columns away is far enough.
    EXPECT_EQ(placement({6.5, 4.5}), Placement::Blocked);
    EXPECT_EQ(placement({7.5, 3.5}), Placement::Free);
    EXPECT_EQ(placement({9.5, 3.5}), Placement::Blocked);
    EXPECT_EQ(placement({0.5, 3.5}), Placement::Blocked);
    EXPECT_EQ(placement({16.5, 3.5}), Placement::Blocked);
    EXPECT_EQ(placement({3.5, 8.5}), Placement::Outside);

    // With this bridge focused, its own tile no longer blocks the neighbours. The piece at (9.5,
    // 4) stops mattering too, since a vertical bridge would cover (9, 3.5) and (10, 3.5).
    board.pickObject(BridgeCentre);
    EXPECT_EQ(placement({6.5, 3.5}), Placement::Free);
    EXPECT_EQ(placement({9.5, 3.5}), Placement::Free);
    EXPECT_FALSE(board.placeFocusedObject(BridgeCentre));

    board.addBridge({7.5, 3.5}, Orientation::Vertical);
    EXPECT_EQ(placement({6.5, 3.5}), Placement::Blocked);
}

TEST_F(Editor, ABridgeTurnsOnlyOntoFreeEdges)
{
    const int bridge = board.addBridge(BridgeCentre, Orientation::Horizontal);
    EXPECT_THAT([&] { board.checkRotateable(); },
                FailsWith("EditBoard::checkRotateable() layer is not bridge."));

    focus(EditLayer::Bridges, {5.9F, 3.1F});
    // addPath() accepts an edge under a bridge, which checkPlaceable() would call Blocked. Turning
    // to vertical needs (5, 3.5) and (6, 3.5), both free; turning back needs (5.5, 3), which this
    // piece holds.
    board.addPath({5.5, 3});
    EXPECT_TRUE(board.checkRotateable());
    board.rotateFocusedObject();
    EXPECT_EQ(board.getBridge(bridge).ori, Orientation::Vertical);
    EXPECT_FALSE(board.checkRotateable());
}

TEST_F(Editor, ACharacterNeedsAPathPieceAndAnItemOnlyAFreeEdge)
{
    board.addBridge(BridgeCentre, Orientation::Horizontal);
    board.addPath({7.5, 3});
    board.addPath({8.5, 3});
    board.addCharacter({8.5, 3}, Player);

    board.setFocusedLayer(EditLayer::Items);
    for (const Point free : {Point(5.5, 3), Point(7.5, 3), Point(8.5, 3)})
        EXPECT_EQ(placement(free), Placement::Free) << free.x;

    focus(EditLayer::Characters, {8.5, 3});
    // A covered edge without a path piece is no target for a move, although checkValidity()
    // accepts a character standing there.
    EXPECT_EQ(placement({5.5, 3}), Placement::Blocked);
    EXPECT_EQ(placement({7.5, 3}), Placement::Free);
    EXPECT_EQ(placement({8.5, 3}), Placement::Blocked);
}

TEST_F(Editor, OnlyPathPiecesStopABridgeFromTurning)
{
    board.addBridge(BridgeCentre, Orientation::Horizontal);
    board.addBridge({7.5, 3.5}, Orientation::Horizontal);
    board.addPath({5.5, 3});
    // The star and the player sit on the very edges that the turn needs, and neither counts.
    board.addItem({5, 3.5}, ItemType::Star, 0);
    board.addCharacter({6, 3.5}, Player);
    focus(EditLayer::Bridges, BridgeCentre);
    EXPECT_TRUE(board.checkRotateable());

    board.addPath({6, 3.5});
    EXPECT_FALSE(board.checkRotateable());

    // Removal leaves the old key in focus, so later lookups of that bridge throw. With no focus at
    // all, placement questions are answered normally.
    board.removeFocusedObject();
    EXPECT_THROW(board.checkRotateable(), std::out_of_range);
    EXPECT_THROW(placement({10.5, 3.5}), std::out_of_range);
}

TEST_F(Editor, ACharacterMovesToFreePathsAndThenFacesAlongThem)
{
    buildSquare();
    const int player = focus(EditLayer::Characters, {5, 3.5});
    board.rotateFocusedObject();
    EXPECT_EQ(board.getCharacter(player).dir, QuadDirection::Down);

    // Refused in turn: the edge it already stands on, an edge with a bridge but no piece, and a
    // point off the board.
    EXPECT_FALSE(board.placeFocusedObject({5, 3.5}));
    EXPECT_FALSE(board.placeFocusedObject({5.5, 3}));
    EXPECT_FALSE(board.placeFocusedObject({40, 3}));
    EXPECT_TRUE(board.placeFocusedObject({6.1F, 3.4F}));

    // The move discards the turned heading and sets the default for the new edge.
    EXPECT_EQ(board.getCharacter(player).dir, QuadDirection::Up);
    // A pick that finds nothing returns NoKey but keeps the former focus, which the next check
    // relies on.
    EXPECT_EQ(board.pickObject({5, 3.5}), EditBoard::NoKey);
    EXPECT_EQ(board.getFocusedPosition(), Point(6, 3.5));
}

TEST_F(Editor, TheTutorialAllowsOnePlaceOnly)
{
    const int path = board.addPath({4, 2.5});
    stage = TutorialStage::Editor;
    EXPECT_NO_THROW(board.getFocusedPosition());

    board.pickObject({4, 2.5});
    // In this stage (7.5, 5) is accepted, reached below from (7.4, 5.1), and its neighbour is not.
    // The move also changes the piece from vertical to horizontal.
    EXPECT_FALSE(board.placeFocusedObject({8.5, 5}));
    EXPECT_TRUE(board.placeFocusedObject({7.4F, 5.1F}));
    EXPECT_EQ(board.getPath(path).ori, Orientation::Horizontal);

    stage = TutorialStage::MonsterUpgrade;
    EXPECT_TRUE(board.placeFocusedObject({8.5, 5}));
}

TEST_F(Editor, OperationsNeedAFocusedObject)
{
    board.addItem({4, 2.5}, ItemType::Star, 0);
    EXPECT_THAT([&] { board.placeFocusedObject({}); },
                FailsWith("EditBoard::placeFocusedObject() key is invalid!"));
    // Layers are numbered 0 to 3, so 4 is the first value refused.
    EXPECT_THAT([&] { board.setFocusedLayer(EditLayer{4}); }, FailsWith("Layer index is not valid!"));

    focus(EditLayer::Items, {4, 2.5});
    EXPECT_THAT([&] { board.rotateFocusedObject(); },
                FailsWith("EditBoard::rotateFocusedObject() not supported to path!"));
    board.removeFocusedObject();
    EXPECT_TRUE(board.canPlaceItem({4, 2.5}));
    EXPECT_THAT([&] { board.removeFocusedObject(); },
                FailsWith("EditBoard::removeFocusedObject() Failed to find key."));

    // Setting a layer clears the focus even if that layer was already set.
    board.setFocusedLayer(EditLayer::Items);
    EXPECT_EQ(board.getFocusedObject(), EditBoard::NoKey);
}

TEST_F(Editor, ValidityNamesTheFirstBrokenRule)
{
    // Nothing is removed between the steps: from the star on, each one adds a fault that is
    // reported ahead of those before it. Items off the path therefore come first, then characters,
    // joins, the player count and stars.
    EXPECT_EQ(board.checkValidity(), MazeValidity::NoBridge);
    buildSquare();
    board.addCharacter({5.5, 3}, monster(MonsterKind::Walker, 0));
    EXPECT_EQ(board.checkValidity(), MazeValidity::Valid);

    board.addItem({6, 3.5}, ItemType::Star, 0);
    EXPECT_EQ(board.checkValidity(), MazeValidity::StarPlaced);
    board.addCharacter({6, 3.5}, Player);
    EXPECT_EQ(board.checkValidity(), MazeValidity::NotOnePlayer);
    board.addPath({6.5, 3});
    EXPECT_EQ(board.checkValidity(), MazeValidity::PathsNotJoined);
    board.addCharacter({9.5, 3}, monster(MonsterKind::Walker, 1));
    EXPECT_EQ(board.checkValidity(), MazeValidity::CharacterOffPath);
    // The bridge covers (5.5, 4), but an item needs a real path piece; the monster on the covered
    // edge (5.5, 3) passed.
    board.addItem({5.5, 4}, ItemType::Shield, 0);
    EXPECT_EQ(board.checkValidity(), MazeValidity::ItemOffPath);
}

TEST_F(Editor, APathThatLeavesOnTheLeftMustComeBackInTheSameRow)
{
    buildSquare();
    // A row from border to border closes on itself, as both ends lie at y = 2. It does not touch
    // the square, so separate loops are allowed.
    addRow(0, 16, 2);
    EXPECT_EQ(board.checkValidity(), MazeValidity::Valid);

    // This path leaves on the left at y = 6 but reaches the right border at y = 7.
    addRow(0, 7, 6);
    board.addPath({8, 6.5});
    addRow(8, 16, 7);
    EXPECT_EQ(board.checkValidity(), MazeValidity::PathsNotJoined);

    // The piece at (16.5, 6) matches the left end at y = 6, and the next two lead its inner end to
    // the border at y = 5. The right ends at 7 and 5 have no partner on the left, yet the maze is
    // valid: a match is asked for from the left side alone.
    addRow(16, 16, 6);
    board.addPath({16, 5.5});
    addRow(16, 16, 5);
    EXPECT_EQ(board.checkValidity(), MazeValidity::Valid);
}

TEST_F(Editor, ABridgeJoinsThePathsOnlyByTheEdgesThatItCoversNow)
{
    buildSquare();
    focus(EditLayer::Bridges, BridgeCentre);
    // Turns without asking checkRotateable(), although pieces lie on both target edges. The bridge
    // then doubles those edges and leaves the bottom and top open.
    board.rotateFocusedObject();
    EXPECT_EQ(board.checkValidity(), MazeValidity::PathsNotJoined);
    board.rotateFocusedObject();
    EXPECT_EQ(board.checkValidity(), MazeValidity::Valid);
}

// Type 2 is half a bridge, so each bridge takes two records: the horizontal one at (3.5, 5.5)
// covers the edges at y = 6 and y = 5, hence cells 3#2 and 3#3.
constexpr const char* MazeText = R"(<MapData rows="9" cols="17" version="6">
  <Path pos="0#0" ori="0" type="1" />
  <Path pos="0#1" ori="1" type="1" />
  <Path pos="3#2" ori="0" type="2" />
  <Path pos="3#3" ori="0" type="2" />
  <Path pos="7#2" ori="1" type="2" />
  <Path pos="8#2" ori="1" type="2" />
  <Item pos="0#1" ori="1" type="1" dur="9" />
  <Character pos="3#5" ori="0" type="256" dir="1" index="-1" />
  <Character pos="3#6" ori="1" type="513" dir="2" index="2" />
</MapData>)";

TEST_F(Editor, WritesEachLayerInKeyOrder)
{
    // Characters are added first to show that the layer, not the order of the calls, decides where
    // a record goes.
    board.addCharacter({3.5, 3}, Player);
    board.addCharacter({4, 2.5}, monster(MonsterKind::Lurker, 2));
    board.addBridge({3.5, 5.5}, Orientation::Horizontal);
    board.addBridge({8.5, 6.5}, Orientation::Vertical);
    board.addItem({1, 7.5}, ItemType::Star, 9);
    board.addPath({0.5, 8});
    board.addPath({1, 7.5});

    EXPECT_EQ(textOf(board), MazeText);
}

TEST_F(Editor, APathPieceIsWrittenWithTheOrientationThatItHolds)
{
    const int piece = board.addPath({0.5, 8});
    // The getter gives a reference into the board, so this overrides the orientation implied by
    // (0.5, 8), while the cell still follows from the position.
    board.getPath(piece).ori = Orientation::Vertical;

    EXPECT_NE(textOf(board).find(R"(<Path pos="0#0" ori="1" type="1" />)"), std::string::npos);
}

TEST_F(Editor, LoadingAnnouncesEachObjectUnderItsLayerAndLosesNothing)
{
    std::vector<int> layers;
    const auto note = [&](int) { layers.push_back(static_cast<int>(board.getFocusedLayer())); };
    for (auto* added :
         {&board.on_path_added, &board.on_bridge_added, &board.on_item_added, &board.on_char_added})
        added->bind(note);

    load(board, MazeText);

    // Four bridge halves announce two bridges, and the characters (3) come before the item (2),
    // the reverse of the written order.
    EXPECT_THAT(layers, ElementsAre(0, 0, 1, 1, 3, 3, 2));
    EXPECT_EQ(board.getFocusedLayer(), EditLayer::Paths);
    EXPECT_EQ(textOf(board), MazeText);
}

TEST_F(Editor, LoadingTurnsItemsIntoStarsAndRefusesWarps)
{
    const std::string root = R"(<M rows="9" cols="17" version="6">)";
    load(board, root + R"(<Item pos="1#1" ori="0" type="17" dur="5" /></M>)");
    EXPECT_EQ(board.getItem(1).type, ItemType::Star);

    EXPECT_THAT([&] { load(board, root + R"(<Path pos="1#1" ori="1" type="3" /></M>)"); },
                FailsWith("EditBoard::load() Warp is not implemented yet"));
}

TEST_F(Editor, ALoneBridgeHalfMakesABridgeAndAHeadingAcrossItsEdgeFilesTheCharacterThatWay)
{
    load(board, R"(<MapData rows="9" cols="17" version="6">
  <Path pos="3#2" ori="0" type="2" />
</MapData>)");
    // The half lies on (3.5, 6). Without a partner it is taken as the upper one, so the bridge
    // sits on the tile below it.
    EXPECT_EQ(board.getBridge(1).pos, BridgeCentre + Point(-2, 2));
    EXPECT_EQ(board.getBridge(1).ori, Orientation::Horizontal);

    EditBoard written;
    written.addCharacter({3.5, 3}, {CharacterType::Player, QuadDirection::Up, CharacterInfo::NoRosterIndex});
    // The record keeps cell 3#5 but takes ori from the heading. Read back, that cell with ori 1 is
    // (4, 3.5), so the character returns on the right edge of the cell instead of the bottom one.
    const std::string text = textOf(written);
    EXPECT_NE(text.find(R"(<Character pos="3#5" ori="1" type="256" dir="2" index="-1" />)"),
              std::string::npos);
    EditBoard reloaded;
    load(reloaded, text);
    EXPECT_EQ(reloaded.getCharacter(1).pos, Point(4, 3.5));
    EXPECT_EQ(reloaded.getCharacter(1).dir, QuadDirection::Up);
}

TEST_F(Editor, ABadHeadingWritesNothing)
{
    board.addCharacter({4, 2.5}, {CharacterType::Player, QuadDirection{4}, -1});
    libp::shared_buf text;

    EXPECT_THAT([&] { board.build(text); }, FailsWith("EditBoard::build() Unexpected direction is caught."));
    EXPECT_EQ(text.length(), 0);
}

TEST_F(Editor, MonstersThatTheRosterLacksAreRemoved)
{
    using Slot = libp::IntTupleRef<int, false>;
    // Slot 0 matches its Walker, slot 1 holds no monster where the board has a Lurker, and slot 2
    // is past the end. The player has no roster index and is left alone.
    const libp::DynamicList roster{Slot::create(MonsterKind::Walker, 3), Slot::create(MonsterKind::None, 3)};
    board.addCharacter({1.5, 3}, Player);
    board.addCharacter({2.5, 3}, monster(MonsterKind::Walker, 0));
    board.addCharacter({3.5, 3}, monster(MonsterKind::Lurker, 1));
    board.addCharacter({4.5, 3}, monster(MonsterKind::Hopper, 2));
    EXPECT_EQ(board.getCharactersSupply(), 14);
    EXPECT_THAT(board.getCharactersIndex(), UnorderedElementsAre(0, 1, 2));

    EXPECT_EQ(board.removeDanglingObjects(MonsterInfoBaseRef<true>(roster)), 2);

    EXPECT_THAT(board.getCharactersIndex(), ElementsAre(0));
    EXPECT_EQ(board.getCount(CharacterType::Player), 1);
    EXPECT_TRUE(board.canPlaceCharacter({3.5, 3}));
}

} // namespace

/*
 * Builds whole boards from drawings or map texts and checks their state before any step: where
 * characters, items and gems stand, how they and the bridges are numbered, which way the player's
 * route goes, and which maps are refused. In a drawing, two columns or two lines make one unit,
 * and the bottom left corner is at (1, 1), or at (0, 0) with no margin. A mark in column 5 of the
 * bottom line thus lies at (3.5, 1). Numbering matters to the tests because they fetch objects by
 * index.
 */
#include "support/BoardPlay.h"
#include "support/ErrorMatchers.h"

namespace {

using enum libp::QuadDirection;
using testing::ElementsAre;

TEST(PlayBoardBuild, PlacesCharactersItemsAndAGemOnEveryOtherPlainPiece)
{
    PlayBoard board = BoardDrawing{{"+>+ +*+", //
                                    "a  H  |", //
                                    "+-+ +b+"},
                                   {{'a', {MonsterKind::Hopper, Up}}, {'b', {MonsterKind::Sprinter, Left}}}}
                          .board();

    EXPECT_EQ(board.getPlayerIdx(), 0);
    // The monster on the horizontal piece comes before the one on the vertical piece, though its
    // line is lower in the drawing.
    EXPECT_THAT(board.getCharacter(1).position, IsAt(3.5, 1));
    EXPECT_EQ(board.getCharacter(1).speed, 5);
    EXPECT_THAT(board.getCharacter(2).position, IsAt(1, 1.5));
    EXPECT_THAT(board.getCharacter(2).heading, IsAt(0, 1));
    EXPECT_THAT(board.getItems().at(0).position, IsAt(3.5, 2));
    // Pieces under monsters get a gem. Those under the player, at (1.5, 2), and under the item, at
    // (3.5, 2), do not, and neither do the arms of the bridge.
    EXPECT_THAT(board.getGems(), ElementsAre(IsAt(1.5, 1), IsAt(3.5, 1), IsAt(1, 1.5), IsAt(4, 1.5)));
    EXPECT_EQ(board.getFocusedBridge(), 0);
    // The player's piece already ends at (2, 2), a corner of the bridge, so the route holds
    // nothing more.
    EXPECT_THAT(board.getRoute(), ElementsAre(board.getPlayer().segment));
    EXPECT_FALSE(board.getPathPoints().empty());
}

TEST(PlayBoardBuild, PlacesByHeadingAndNumbersInMapOrder)
{
    // A ring round cell (5, 2) of a 17 by 9 maze, and a row at y = 3 that sticks out on both sides.
    const PlayBoard board = PlayBoard::fromMapText(R"(<MapData rows="9" cols="17" version="6">
        <Path pos="5#2" ori="0" type="1" /> <Path pos="5#1" ori="0" type="1" />
        <Path pos="4#2" ori="1" type="1" /> <Path pos="5#2" ori="1" type="1" />
        <Path pos="-1#5" ori="0" type="1" /> <Path pos="16#5" ori="0" type="1" />
        <Path pos="17#5" ori="0" type="1" />
        <Character pos="5#2" ori="1" type="520" dir="2" />
        <Character pos="5#2" ori="0" type="256" dir="1" />
        <Character pos="5#1" ori="0" type="256" dir="0" />
        <Item pos="5#2" ori="1" type="19" dur="12" /> <Item pos="4#2" ori="1" type="1" dur="0" />
        <Item pos="5#1" ori="0" type="1" dur="-5" />
        </MapData>)");

    // The flag tells a horizontal piece from a vertical one. With nine rows, 3#4 gives y = 8 - 4 =
    // 4; the horizontal piece is centred half a unit to the right, the vertical one stands at x =
    // 4 and is centred half a unit up.
    EXPECT_THAT(board.toBoardPoint({3, 4}, true), IsAt(3.5, 4));
    EXPECT_THAT(board.toBoardPoint({3, 4}, false), IsAt(4, 4.5));

    // Horizontal records are numbered before vertical ones, each group in map order. So the two
    // player records take 0 and 1, and the monster, first in the text, takes 2.
    EXPECT_EQ(board.getPlayerIdx(), 1) << "the later player record";
    const CharacterObject& monster = board.getCharacters().at(2);
    EXPECT_THAT(monster.position, IsAt(6, 6.5));
    EXPECT_THAT(monster.heading, IsAt(0, 1));
    EXPECT_EQ(monster.speed, 3.0f);
    EXPECT_TRUE(monster.triggers.empty());
    EXPECT_EQ(board.getGraph().piece(monster.segment).midpoint, PlayBoard::Point(6, 6.5));
    ASSERT_EQ(board.getPlayer().triggers.size(), 1U);
    EXPECT_EQ(board.getPlayer().triggers[0].time, 100);

    // The last record is the only horizontal one and gets index 0. A duration of zero or less
    // becomes -1, while 12 is kept.
    const std::tuple<PlayBoard::Point, float> items[]{{{5.5, 7}, -1}, {{6, 6.5}, 12}, {{5, 6.5}, -1}};
    ASSERT_EQ(board.getItems().size(), std::size(items));
    for (int index = 0; index < std::ssize(items); ++index) {
        const ItemObject& item = board.getItems()[index];
        EXPECT_EQ(item.index, index);
        EXPECT_THAT(item.position, IsAt(std::get<0>(items[index]).x, std::get<0>(items[index]).y));
        EXPECT_EQ(item.remaining, std::get<1>(items[index])) << index;
        EXPECT_EQ(item.duration, std::get<1>(items[index])) << index;
    }

    // Not beside the maze, nor under an item or the player; the first player record is no longer one.
    EXPECT_THAT(board.getGems(), testing::UnorderedElementsAre(IsAt(5.5, 6), IsAt(16.5, 3)));
}

TEST(PlayBoardBuild, EachCharacterTypeStartsWithItsOwnSpeedAndFirstTrigger)
{
    struct Start {
        int kind;
        float speed;
        std::size_t triggers;
        // The time and value belong to the first trigger and are not looked at when `triggers` is
        // 0.
        long long time;
        int value;
    };
    // The kinds that the game does not field, and a type that is no monster's, are placed all the same.
    const Start starts[]{
        {0, 2.9f, 0, 0, 0},  {1, 2.9f, 1, 0, 500},  {2, 2.9f, 1, 0, 0},  {3, 2.9f, 0, 0, 0},
        {4, 5.0f, 0, 0, 0},  {5, 5.0f, 0, 0, 0},    {6, 2.9f, 1, 0, 0},  {7, 2.9f, 0, 0, 0},
        {8, 3.0f, 0, 0, 0},  {9, 2.9f, 0, 0, 0},    {10, 2.9f, 1, 0, 0}, {11, 2.9f, 0, 0, 0},
        {12, 2.9f, 0, 0, 0}, {13, 2.9f, 1, 0, 0},   {14, 2.9f, 1, 0, 0}, {15, 3.0f, 1, 0, 0},
        {16, 2.9f, 0, 0, 0}, {-212, 2.9f, 0, 0, 0},
    };
    // Without a margin, both ends of the row lie on the side borders and lead to each other. As
    // all pieces are in one horizontal row, monsters are numbered from left to right, right after
    // the player.
    BoardDrawing drawing{.lines = {"", "", "+>+", "", ""}, .margin = 0};
    for (const Start& start : starts) {
        const char letter = static_cast<char>('a' + drawing.monsters.size());
        drawing.lines[2] += std::string{letter, '+'};
        drawing.monsters[letter] = {start.kind, Right};
    }
    const PlayBoard board = drawing.board();

    const CharacterObject& player = board.getPlayer();
    EXPECT_EQ(player.speed, 2.9f);
    ASSERT_EQ(player.triggers.size(), 1U);
    EXPECT_EQ(player.triggers[0].time, 100);
    for (int number = 0; number < std::ssize(starts); ++number) {
        const Start& start = starts[number];
        const CharacterObject& monster = board.getCharacters().at(player.index + 1 + number);
        ASSERT_EQ(monster.info.monster_type(), start.kind);
        EXPECT_EQ(monster.speed, start.speed) << start.kind;
        ASSERT_EQ(monster.triggers.size(), start.triggers) << start.kind;
        // Runs at most once, since no row of the table has more than one trigger.
        for (const TriggerInfo& first : monster.triggers) {
            EXPECT_EQ(first.kind, 0);
            EXPECT_EQ(first.time, start.time);
            EXPECT_EQ(first.state, 0);
            EXPECT_EQ(first.value, start.value);
        }
    }
}

TEST(PlayBoardBuild, NumbersHorizontalBridgesByColumnAndThenVerticalOnesByRow)
{
    PlayBoard board = BoardDrawing{
        {"+ + + +>+", //
         " V     H ", //
         "+ + + + +", //
         "     H   ", //
         "+ + + + +"}}.board();

    // Column order puts x = 3.5 before x = 4.5, although that bridge is drawn lower. The vertical
    // bridge is leftmost and still comes last.
    EXPECT_THAT(board.getBridge(0)->centre, IsAt(3.5, 1.5));
    EXPECT_THAT(board.getBridge(1)->centre, IsAt(4.5, 2.5));
    EXPECT_THAT(board.getBridge(2)->centre, IsAt(1.5, 2.5));
    EXPECT_FALSE(board.getBridge(2)->horizontal);

    EXPECT_EQ(board.getPlayer().segment, board.getBridge(1)->top());
    EXPECT_EQ(board.getPlayer().bridge, 1);
    EXPECT_EQ(board.getBridgeKey(board.getBridge(2)->left()), 2);
    EXPECT_EQ(board.getBridgeKey(12345), NoBridge);
    // The player at (4.5, 3) is halfway between corner 0 at (5, 3) and corner 1 at (4, 3).
    EXPECT_EQ(board.getBridge(1)->getEntryDirection(board.getPlayer()), 1) << "the later corner wins a tie";
}

TEST(PlayBoardBuild, AJunctionOffersHorizontalBridgesThenVerticalOnesThenPlainPiecesInMapOrder)
{
    // The player comes up to (2, 2), where the horizontal bridge's top arm and the vertical bridge's left
    // arm meet.
    const PlayBoard bridges = BoardDrawing{
        {"+ + + +", //
         "   V   ", //
         "+ + + +", //
         " H^    ", //
         "+ + + +"}}.board();
    const libp::Point<float> corner(2, 2);
    // The three lookups share a point and differ in the segment they start from, which is not
    // returned. From the horizontal bridge's top arm the answer is the vertical bridge's left arm,
    // not the player's piece, which ends at (2, 2) as well.
    EXPECT_EQ(bridges.findAnotherSegment(bridges.getPlayer().segment, corner), bridges.getBridges()[0].top());
    EXPECT_EQ(bridges.findAnotherSegment(bridges.getBridges()[0].top(), corner),
              bridges.getBridges()[1].left());
    EXPECT_EQ(bridges.findAnotherSegment(bridges.getBridges()[1].left(), corner),
              bridges.getBridges()[0].top());

    // At (3, 2) the piece above comes first in the text, yet the horizontal pieces are taken first.
    const PlayBoard pieces = BoardDrawing{
        {"+ + +-+", //
         "    | |", //
         "+ +-+-+", //
         " H  ^  ", //
         "+ + + +"}}.board();
    const SegmentId left = pieces.getGraph().findByMidpoint({2.5, 2});
    EXPECT_EQ(pieces.findAnotherSegment(pieces.getPlayer().segment, {3, 2}), left);
    // From (3, 2) the route takes the left piece to (2, 2), a corner of the bridge. It ends there,
    // and that bridge gets the focus.
    EXPECT_THAT(pieces.getRoute(), ElementsAre(pieces.getPlayer().segment, left));
    EXPECT_EQ(pieces.getFocusedBridge(), 0);
}

TEST(PlayBoardBuild, RefusesMapsThatCannotBePlayed)
{
    const std::string player = R"(<Character pos="1#1" ori="0" type="256" dir="1"/>)";
    const std::string piece = R"(<Path pos="1#1" ori="0" type="1"/>)";
    // The maps refused for a bridge, a warp or a border have no player either, so their messages
    // show that paths are checked first. In the border case, the end at (0, 3) finds no piece at
    // (5, 3). In the last case, two vertical pieces enclose the cell from (1, 3) to (2, 4), and a
    // player on its bottom side is refused.
    const std::pair<std::string, const char*> cases[]{
        {piece, "PlayBoard::init() the map has no player."},
        {player, "PlayBoard::addCharacter() failed to find matching segment."},
        {R"(<Path pos="1#1" ori="0" type="2"/>)", "PlayBoard::init_paths() a bridge lacks its second piece."},
        {R"(<Path pos="1#1" ori="0" type="3" warp="7"/>)",
         "PlayBoard::init_paths() a warp lacks its second piece."},
        {R"(<Path pos="0#1" ori="0" type="1"/>)",
         "PlayBoard::makeWarpTargetForBoundary() failed to find proper target."},
        {R"(<Path pos="0#1" ori="1" type="2"/><Path pos="1#1" ori="1" type="2"/>)" + player,
         "PlayBoard::addCharacter() failed to find matching segment."},
    };
    for (const auto& each : cases) {
        const std::string text = R"(<MapData rows="5" cols="5" version="6">)" + each.first + "</MapData>";
        EXPECT_ERROR(PlayBoard::fromMapText(text), each.second) << each.first;
    }
}

TEST(PlayBoardBuild, APlayerFacingADeadEndFailsTheLookupOfItsWarp)
{
    // The only piece runs from (1, 3) to (2, 3), inside the borders, so neither end has a
    // neighbour or a link. This surfaces as `std::out_of_range`, so a caller that catches only
    // `libp::error` would miss it.
    const std::string text = R"(<MapData rows="5" cols="5" version="6"><Path pos="1#1" ori="0" type="1"/>)"
                             R"(<Character pos="1#1" ori="0" type="256" dir="1"/></MapData>)";
    EXPECT_THAT([&] { PlayBoard::fromMapText(text); },
                testing::ThrowsMessage<std::out_of_range>("PlayBoard::init() the player faces a dead end."));
}

// The row spans the board from (0, 1) to (4, 1). The last check asks about its middle, (2, 1),
// whose mirror image would be a point on the row itself; it fails because no piece touches the top
// or bottom border.
TEST(PlayBoardBuild, ALooseEndOnTheBorderLeadsToTheFarBorder)
{
    const PlayBoard board = BoardDrawing{.lines = {"", "", "+-+-+>+-+", "", ""}, .margin = 0}.board();
    const PathGraph& graph = board.getGraph();

    // A point that is only nearly on the right border still leads to the left one.
    const WarpTarget target = graph.makeWarpTargetForBoundary({4 - 0.00006F, 1});
    EXPECT_THAT(target.point, IsAt(0, 1));
    EXPECT_EQ(graph.piece(target.segment).midpoint, libp::Point<float>(0.5F, 1));

    // Off the side borders, the far one is the bottom or the top, not a mirror of the point.
    EXPECT_ERROR(graph.makeWarpTargetForBoundary({2, 1}),
                 "PlayBoard::makeWarpTargetForBoundary() failed to find proper target.");
}

TEST(PlayBoardBuild, ABoardWithoutAMapHasNoPlayerToStep)
{
    PlayBoard board;
    // A new board is not enabled, so this step returns without looking for the player. Once
    // enabled, the same call throws.
    board.update(1);
    EXPECT_EQ(board.getFocusedBridge(), NoBridge);

    board.setEnabled(true);
    EXPECT_THROW(board.update(1), std::out_of_range);
}

} // namespace

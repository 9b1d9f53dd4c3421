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
    EXPECT_THAT(board.getCharacter(1).position, IsAt(3.5, 1));
    EXPECT_EQ(board.getCharacter(1).speed, 5);
    EXPECT_THAT(board.getCharacter(2).position, IsAt(1, 1.5));
    EXPECT_THAT(board.getCharacter(2).heading, IsAt(0, 1));
    EXPECT_THAT(board.getItems().at(0).position, IsAt(3.5, 2));
    EXPECT_THAT(board.getGems(), ElementsAre(IsAt(1.5, 1), IsAt(3.5, 1), IsAt(1, 1.5), IsAt(4, 1.5)));
    EXPECT_EQ(board.getFocusedBridge(), 0);
    EXPECT_THAT(board.getRoute(), ElementsAre(board.getPlayer().segment));
    EXPECT_FALSE(board.getPathPoints().empty());
}

TEST(PlayBoardBuild, NumbersHorizontalBridgesByColumnAndThenVerticalOnesByRow)
{
    PlayBoard board = BoardDrawing{
        {"+ + + +>+", //
         " V     H ", //
         "+ + + + +", //
         "     H   ", //
         "+ + + + +"}}.board();

    EXPECT_THAT(board.getBridge(0)->centre, IsAt(3.5, 1.5));
    EXPECT_THAT(board.getBridge(1)->centre, IsAt(4.5, 2.5));
    EXPECT_THAT(board.getBridge(2)->centre, IsAt(1.5, 2.5));
    EXPECT_FALSE(board.getBridge(2)->horizontal);

    EXPECT_EQ(board.getPlayer().segment, board.getBridge(1)->top());
    EXPECT_EQ(board.getPlayer().bridge, 1);
    EXPECT_EQ(board.getBridgeKey(board.getBridge(2)->left()), 2);
    EXPECT_EQ(board.getBridgeKey(12345), NoBridge);
    EXPECT_EQ(board.getBridge(1)->getEntryDirection(board.getPlayer()), 1) << "the later corner wins a tie";
}

TEST(PlayBoardBuild, RefusesMapsThatCannotBePlayed)
{
    const std::string player = R"(<Character pos="1#1" ori="0" type="256" dir="1"/>)";
    const std::string piece = R"(<Path pos="1#1" ori="0" type="1"/>)";
    const std::pair<std::string, const char*> cases[]{
        {piece, "PlayBoard::init() the map has no player."},
        {player, "PlayBoard::addCharacter() failed to find matching segment."},
        {piece + player, "PlayBoard::init() the player faces a dead end."},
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
    board.update(1);
    EXPECT_EQ(board.getFocusedBridge(), NoBridge);

    board.setEnabled(true);
    EXPECT_THROW(board.update(1), std::out_of_range);
}

} // namespace

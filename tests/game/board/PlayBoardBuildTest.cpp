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

    EXPECT_THAT(board.toBoardPoint({3, 4}, true), IsAt(3.5, 4));
    EXPECT_THAT(board.toBoardPoint({3, 4}, false), IsAt(4, 4.5));

    EXPECT_EQ(board.getPlayerIdx(), 1) << "the later player record";
    const CharacterObject& monster = board.getCharacters().at(2);
    EXPECT_THAT(monster.position, IsAt(6, 6.5));
    EXPECT_THAT(monster.heading, IsAt(0, 1));
    EXPECT_EQ(monster.speed, 3.0f);
    EXPECT_TRUE(monster.triggers.empty());
    EXPECT_EQ(board.getGraph().piece(monster.segment).midpoint, PlayBoard::Point(6, 6.5));
    ASSERT_EQ(board.getPlayer().triggers.size(), 1U);
    EXPECT_EQ(board.getPlayer().triggers[0].time, 100);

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
    const std::string text = R"(<MapData rows="5" cols="5" version="6"><Path pos="1#1" ori="0" type="1"/>)"
                             R"(<Character pos="1#1" ori="0" type="256" dir="1"/></MapData>)";
    EXPECT_THAT([&] { PlayBoard::fromMapText(text); },
                testing::ThrowsMessage<std::out_of_range>("PlayBoard::init() the player faces a dead end."));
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

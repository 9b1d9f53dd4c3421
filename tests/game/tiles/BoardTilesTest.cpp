#include "game/tiles/BoardTiles.h"

#include "foundation/text/make_str.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Point = libp::Point<float>;

std::string describe(const PathSpriteInfo& tile)
{
    if (tile.form == PathForm::Linear)
        return libp::make_str("linear%0%1%2", +tile.direction(), +tile.type0(), +tile.type1());
    return libp::make_str("%0%1", tile.form == PathForm::Half ? "half" : "curved", +tile.direction());
}

std::string describe(const BrelSpriteInfo& tile)
{
    constexpr std::array Kinds{"linear", "round", "frontier", "curved2", "curved3", "curved4"};
    return libp::make_str("%0 %1%2", Kinds.at(static_cast<std::size_t>(tile.kind)), +tile.direction(),
                          tile.flip() != 0 ? " flipped" : "");
}

template <typename Tile>
std::vector<std::string> at(const std::vector<Tile>& tiles, Point point)
{
    std::vector<std::string> found;
    for (const Tile& tile : tiles) {
        if (tile.point == point)
            found.push_back(describe(tile));
    }
    return found;
}

TEST(BoardTiles, AStraightPathIsCappedAtBothEnds)
{
    const BoardTiles tiles = BoardTiles::lay({{1.5, 2}, {2.5, 2}, {3.5, 2}});

    EXPECT_EQ(tiles.path.size(), 7U);
    EXPECT_THAT(at(tiles.path, {1, 2}), ElementsAre("half0"));
    EXPECT_THAT(at(tiles.path, {2, 2}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.path, {4, 2}), ElementsAre("half2"));

    EXPECT_EQ(tiles.brel.size(), 16U);
    EXPECT_THAT(at(tiles.brel, {0.5, 2}), ElementsAre("frontier 2"));
    EXPECT_THAT(at(tiles.brel, {1, 2.5}), ElementsAre("round 1"));
    EXPECT_THAT(at(tiles.brel, {1, 1.5}), ElementsAre("round 3 flipped"));
    EXPECT_THAT(at(tiles.brel, {4, 2.5}), ElementsAre("round 1 flipped"));
    EXPECT_THAT(at(tiles.brel, {2, 1.5}), ElementsAre("linear 3"));
    EXPECT_THAT(at(tiles.brel, {2.5, 2.5}), ElementsAre("linear 1"));
    EXPECT_THAT(at(tiles.brel, {2.5, 1.5}), ElementsAre("linear -1"));
}

TEST(BoardTiles, PiecesAndHaloBendIntoACorner)
{
    const BoardTiles tiles = BoardTiles::lay({{2.5, 2}, {3, 2.5}});

    EXPECT_THAT(at(tiles.path, {3, 2}), ElementsAre("curved1"));
    EXPECT_THAT(at(tiles.path, {2.5, 2}), ElementsAre("linear010"));
    EXPECT_THAT(at(tiles.path, {3, 2.5}), ElementsAre("linear130"));
    EXPECT_THAT(at(tiles.brel, {3.5, 2}), ElementsAre("round 0 flipped"));
    EXPECT_THAT(at(tiles.brel, {3, 1.5}), ElementsAre("round 3"));
    EXPECT_THAT(at(tiles.brel, {2.5, 2.5}), ElementsAre("curved2 1"));
    EXPECT_THAT(at(tiles.brel, {2.5, 3}), ElementsAre("round 2 flipped"));
}

TEST(BoardTiles, AStaircaseBendsOnBothSides)
{
    const BoardTiles tiles = BoardTiles::lay({{2, 1.5}, {2.5, 2}, {3, 2.5}, {3.5, 3}, {4, 2.5}});

    EXPECT_THAT(at(tiles.path, {2, 2}), ElementsAre("curved3"));
    EXPECT_THAT(at(tiles.path, {2.5, 2}), ElementsAre("linear011"));
    EXPECT_THAT(at(tiles.path, {3, 2.5}), ElementsAre("linear133"));
    EXPECT_THAT(at(tiles.path, {3.5, 3}), ElementsAre("linear002"));
}

TEST(BoardTiles, ACellsHaloFollowsThePiecesAroundIt)
{
    constexpr Point Right(3, 2.5);
    constexpr Point Top(2.5, 3);
    constexpr Point Left(2, 2.5);
    constexpr Point Bottom(2.5, 2);
    const auto halo = [](const std::vector<Point>& pieces) {
        return at(BoardTiles::lay(pieces).brel, {2.5, 2.5});
    };

    EXPECT_THAT(halo({Right}), ElementsAre("linear 2"));
    EXPECT_THAT(halo({Bottom, Top}), ElementsAre("linear 1", "linear 3"));
    EXPECT_THAT(halo({Left, Right}), ElementsAre("linear 0", "linear 2"));
    EXPECT_THAT(halo({Left, Bottom}), ElementsAre("curved2 0"));
    EXPECT_THAT(halo({Bottom, Right, Top}), ElementsAre("curved3 2"));
    EXPECT_THAT(halo({Left, Right, Top}), ElementsAre("curved3 3"));
    EXPECT_THAT(halo({Left, Right, Top, Bottom}), ElementsAre("curved4 0"));
}

TEST(BoardTiles, APathRunsOnOverTheSideBordersOnly)
{
    const BoardTiles tiles = BoardTiles::lay({{0.5, 4}, {17, 4.5}, {5, 0.5}});

    EXPECT_THAT(at(tiles.path, {0, 4}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.brel, {0, 3.5}), ElementsAre("linear 3"));
    EXPECT_THAT(at(tiles.path, {17, 4}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.path, {5, 0}), ElementsAre("half1"));
}

TEST(BoardTiles, AJunctionGetsNoTile)
{
    EXPECT_THAT(at(BoardTiles::lay({{2.5, 2}, {3.5, 2}, {3, 2.5}}).path, {3, 2}), IsEmpty());
}

TEST(BoardTiles, IndentingMovesTheEndsOntoTheirPieces)
{
    std::vector<PathSpriteInfo> path = BoardTiles::lay({{1.5, 2}, {2.5, 2}, {3.5, 2}}).path;
    BoardTiles::indent(path);

    std::vector<float> columns;
    for (const PathSpriteInfo& tile : path)
        columns.push_back(tile.point.x);
    EXPECT_THAT(columns, ElementsAre(1.5, 3.5, 2, 3, 2.5));
    EXPECT_THAT(at(path, {3.5, 2}), ElementsAre("half2"));
}

} // namespace

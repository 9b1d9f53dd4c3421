/*
 * Checks which tiles BoardTiles::lay() makes from a list of path pieces: the path in `path` and
 * the halo along it in `brel`. Vertices lie on whole coordinates, pieces half way between two of
 * them, and cells on halves in both. The helpers turn the tiles at or round a point into short
 * texts, so that one expectation compares kind, direction and order. Directions are quarter turns:
 * 0 right, 1 up, 2 left, 3 down, with y growing upwards. A half tile faces its piece, a linear
 * halo tile faces away from the path.
 */
#include "game/tiles/BoardTiles.h"

#include "foundation/text/make_str.h"
#include "support/BoardDrawing.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Point = libp::Point<float>;

std::string describe(const PathSpriteInfo& tile)
{
    // The unary plus promotes a narrow integer, which could otherwise print as a character.
    if (tile.form == PathForm::Linear)
        return libp::make_str("linear%0%1%2", +tile.direction(), +tile.type0(), +tile.type1());
    return libp::make_str("%0%1", tile.form == PathForm::Half ? "half" : "curved", +tile.direction());
}

std::string describe(const BrelSpriteInfo& tile)
{
    // In the order of the enumerators' values, since the kind is cast to an index. at() throws for
    // a kind beyond these six instead of reading past the array.
    constexpr std::array Kinds{"linear", "round", "frontier", "curved2", "curved3", "curved4"};
    return libp::make_str("%0 %1%2", Kinds.at(static_cast<std::size_t>(tile.kind)), +tile.direction(),
                          tile.flip() != 0 ? " flipped" : "");
}

/// The tiles that a vertex lays half a cell round it, in their order.
std::vector<std::string> around(const std::vector<BrelSpriteInfo>& tiles, Point vertex)
{
    std::vector<std::string> found;
    for (const BrelSpriteInfo& tile : tiles) {
        // The tolerance absorbs float rounding. Round (1, 2) this takes (0.5, 2), (1, 2.5) and (1,
        // 1.5), but not a cell's centre such as (1.5, 2.5), about 0.71 away.
        if (std::abs(tile.point.dist(vertex) - 0.5F) < 0.001F)
            found.push_back(libp::make_str("%0 at %1,%2", describe(tile), tile.point.x, tile.point.y));
    }
    return found;
}

// Exact comparison of floats works here because halves have an exact binary form. Two tiles on one
// point give two texts, so expecting a single text also rules out a duplicate.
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

    // Three pieces, the two vertices between them and two end caps.
    EXPECT_EQ(tiles.path.size(), 7U);
    EXPECT_THAT(at(tiles.path, {1, 2}), ElementsAre("half0"));
    EXPECT_THAT(at(tiles.path, {2, 2}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.path, {4, 2}), ElementsAre("half2"));

    // Two along each of the three pieces, two at each inner vertex and three round each end: 6 + 4
    // + 6.
    EXPECT_EQ(tiles.brel.size(), 16U);
    EXPECT_THAT(at(tiles.brel, {0.5, 2}), ElementsAre("frontier 2"));
    EXPECT_THAT(at(tiles.brel, {1, 2.5}), ElementsAre("round 1"));
    EXPECT_THAT(at(tiles.brel, {1, 1.5}), ElementsAre("round 3 flipped"));
    EXPECT_THAT(at(tiles.brel, {4, 2.5}), ElementsAre("round 1 flipped"));
    EXPECT_THAT(at(tiles.brel, {2, 1.5}), ElementsAre("linear 3"));
    EXPECT_THAT(at(tiles.brel, {2.5, 2.5}), ElementsAre("linear 1"));
    // The direction is compared as stored: -1 here, but 3 below the vertex at (2, 1.5).
    EXPECT_THAT(at(tiles.brel, {2.5, 1.5}), ElementsAre("linear -1"));
}

TEST(BoardTiles, ADeadEndIsCappedBeyondItsEndAndRoundedOnBothSides)
{
    const BoardTiles across = BoardTiles::lay({{1.5, 2}});
    EXPECT_THAT(at(across.path, {1, 2}), ElementsAre("half0"));
    EXPECT_THAT(at(across.path, {2, 2}), ElementsAre("half2"));
    // The plain round tile lies a quarter turn before the frontier's direction, the flipped one a
    // quarter turn after it. Here the frontier faces 2, giving 1 and 3 flipped; at the other end
    // it faces 0, giving 3 and 1 flipped.
    EXPECT_THAT(around(across.brel, {1, 2}), ElementsAre("frontier 2 at 0.50,2.00", "round 1 at 1.00,2.50",
                                                         "round 3 flipped at 1.00,1.50"));
    EXPECT_THAT(
        around(across.brel, {2, 2}),
        ElementsAre("frontier 0 at 2.50,2.00", "round 1 flipped at 2.00,2.50", "round 3 at 2.00,1.50"));

    const BoardTiles upright = BoardTiles::lay({{2, 1.5}});
    EXPECT_THAT(at(upright.path, {2, 1}), ElementsAre("half1"));
    EXPECT_THAT(at(upright.path, {2, 2}), ElementsAre("half3"));
    EXPECT_THAT(around(upright.brel, {2, 1}), ElementsAre("frontier 3 at 2.00,0.50", "round 2 at 1.50,1.00",
                                                          "round 0 flipped at 2.50,1.00"));
    EXPECT_THAT(around(upright.brel, {2, 2}), ElementsAre("frontier 1 at 2.00,2.50", "round 0 at 2.50,2.00",
                                                          "round 2 flipped at 1.50,2.00"));
}

TEST(BoardTiles, ACornerIsRoundedOnItsOuterSidesTheHorizontalOneFirst)
{
    constexpr Point Vertex(3, 3);
    // A curved tile of direction n joins the sides n and n + 1, so curved3 joins down and right.
    // The outer sides get the round tiles, n + 2 plain and n + 3 flipped, counted modulo 4.
    const std::pair<std::vector<Point>, std::vector<std::string>> cases[]{
        {{{3.5, 3}, {3, 3.5}}, {"curved0", "round 2 at 2.50,3.00", "round 3 flipped at 3.00,2.50"}},
        {{{2.5, 3}, {3, 3.5}}, {"curved1", "round 0 flipped at 3.50,3.00", "round 3 at 3.00,2.50"}},
        {{{3, 2.5}, {2.5, 3}}, {"curved2", "round 0 at 3.50,3.00", "round 1 flipped at 3.00,3.50"}},
        {{{3, 2.5}, {3.5, 3}}, {"curved3", "round 2 flipped at 2.50,3.00", "round 1 at 3.00,3.50"}},
    };
    for (const auto& [pieces, expected] : cases) {
        const BoardTiles tiles = BoardTiles::lay(pieces);
        std::vector<std::string> laid = at(tiles.path, Vertex);
        std::ranges::copy(around(tiles.brel, Vertex), std::back_inserter(laid));
        EXPECT_EQ(laid, expected);
    }
}

TEST(BoardTiles, PiecesAndHaloBendIntoACorner)
{
    const BoardTiles tiles = BoardTiles::lay({{2.5, 2}, {3, 2.5}});

    EXPECT_THAT(at(tiles.path, {3, 2}), ElementsAre("curved1"));
    // The right end turns up, which shows in type0; type1 belongs to the lower side and stays 0.
    EXPECT_THAT(at(tiles.path, {2.5, 2}), ElementsAre("linear010"));
    EXPECT_THAT(at(tiles.path, {3, 2.5}), ElementsAre("linear130"));
    EXPECT_THAT(at(tiles.brel, {3.5, 2}), ElementsAre("round 0 flipped"));
    EXPECT_THAT(at(tiles.brel, {3, 1.5}), ElementsAre("round 3"));
    // The pieces below and to the right of this cell share one bent tile instead of two straight
    // ones.
    EXPECT_THAT(at(tiles.brel, {2.5, 2.5}), ElementsAre("curved2 1"));
    EXPECT_THAT(at(tiles.brel, {2.5, 3}), ElementsAre("round 2 flipped"));
}

TEST(BoardTiles, AStaircaseBendsOnBothSides)
{
    const BoardTiles tiles = BoardTiles::lay({{2, 1.5}, {2.5, 2}, {3, 2.5}, {3.5, 3}, {4, 2.5}});

    EXPECT_THAT(at(tiles.path, {2, 2}), ElementsAre("curved3"));
    EXPECT_THAT(at(tiles.path, {2.5, 2}), ElementsAre("linear011"));
    EXPECT_THAT(at(tiles.path, {3, 2.5}), ElementsAre("linear133"));
    // Both ends turn down, so type0 stays 0 and type1 is 2, where a single bend on that side gave
    // 1 at (2.5, 2).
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
    // The direction of curved3 is the side without a piece: left, 2, here and bottom, 3, in the
    // next case.
    EXPECT_THAT(halo({Bottom, Right, Top}), ElementsAre("curved3 2"));
    EXPECT_THAT(halo({Left, Right, Top}), ElementsAre("curved3 3"));
    EXPECT_THAT(halo({Left, Right, Top, Bottom}), ElementsAre("curved4 0"));
}

TEST(BoardTiles, APathRunsOnOverTheSideBordersOnly)
{
    // Vertices in columns 0 and 17 get a level straight tile even if a piece touches them on one
    // side only. Row 0 has no such rule, so (5, 0) is capped, and so is (18, 6), beyond the border
    // column.
    const BoardTiles tiles = BoardTiles::lay({{0.5, 4}, {17, 4.5}, {5, 0.5}, {17.5, 6}});

    EXPECT_THAT(at(tiles.path, {0, 4}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.brel, {0, 3.5}), ElementsAre("linear 3"));
    EXPECT_THAT(at(tiles.path, {17, 4}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.path, {5, 0}), ElementsAre("half1"));
    EXPECT_THAT(at(tiles.path, {17, 6}), ElementsAre("linear000"));
    EXPECT_THAT(at(tiles.path, {18, 6}), ElementsAre("half2"));
    EXPECT_THAT(at(tiles.brel, {18.5, 6}), ElementsAre("frontier 0"));
}

TEST(BoardTiles, APathEndsWhereItMeetsABridgeOrAWarp)
{
    // Two characters make one unit, the first column is 1 and the last line is row 1. The H is
    // thus at (3.5, 2.5), and the two 1s are at (4.5, 3) and (1.5, 1).
    const PlayBoard board = BoardDrawing{
        {"+>+-+ +1+", //
         "     H   ", //
         "+ + + + +", //
         "         ", //
         "+1+ + + +"}}.board();
    const auto& path = board.getPathPoints();

    EXPECT_THAT(at(path, {3, 3}), ElementsAre("half2"));
    EXPECT_THAT(at(path, {4, 3}), ElementsAre("half0"));
    EXPECT_THAT(at(path, {5, 3}), ElementsAre("half2"));
    EXPECT_THAT(at(board.getBrelPoints(), {5.5, 3}), ElementsAre("frontier 0"));
    EXPECT_THAT(at(path, {1, 1}), ElementsAre("half0"));
    for (const Point arm : {Point(3.5, 3), Point(3.5, 2), Point(3, 2.5), Point(4, 2.5)})
        EXPECT_THAT(at(path, arm), IsEmpty()) << arm.x << ", " << arm.y;
}

TEST(BoardTiles, AJunctionGetsNoTile)
{
    EXPECT_THAT(at(BoardTiles::lay({{2.5, 2}, {3.5, 2}, {3, 2.5}}).path, {3, 2}), IsEmpty());
}

TEST(BoardTiles, IndentingMovesTheEndsOntoTheirPieces)
{
    // The caps move half a unit inwards, from 1 to 1.5 and from 4 to 3.5, and take the place of
    // the straight tiles there, so seven tiles become five.
    std::vector<PathSpriteInfo> path = BoardTiles::lay({{1.5, 2}, {2.5, 2}, {3.5, 2}}).path;
    BoardTiles::indent(path);

    std::vector<float> columns;
    for (const PathSpriteInfo& tile : path)
        columns.push_back(tile.point.x);
    EXPECT_THAT(columns, ElementsAre(1.5, 3.5, 2, 3, 2.5));
    EXPECT_THAT(at(path, {3.5, 2}), ElementsAre("half2"));
}

} // namespace

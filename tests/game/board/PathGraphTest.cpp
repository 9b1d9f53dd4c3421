/*
 * Builds path graphs from short map texts and checks how pieces become bridges, how loose ends are
 * linked, and which pieces are left out. The helpers write the records and parse them into a
 * graph, which the tests then query by midpoint, vertex or segment id. Rows in the text count from
 * the top while y grows upwards, so in these maps of nine rows a horizontal piece at x#y runs from
 * (x, 8 - y) to (x + 1, 8 - y).
 */
#include "game/board/PathGraph.h"

#include "game/map/MapData.h"
#include "support/BoardPlay.h"
#include "support/ErrorMatchers.h"

namespace {

using Point = libp::Point<float>;
using testing::Optional;

/// The graph of a 17 by 9 maze of these records, which needs no player.
PathGraph graphOf(const std::string& records)
{
    MapData map;
    map.parse((R"(<MapData rows="9" cols="17" version="6">)" + records + "</MapData>").c_str());
    return PathGraph(map);
}

std::string piece(int x, int y, int ori, int type = 1, const std::string& more = "")
{
    return libp::make_str(R"(<Path pos="%0#%1" ori="%2" type="%3" %4/>)", x, y, ori, type, more);
}

// Segment ids depend on how the graph was built, so the target piece is recognised by its
// midpoint. The points are compared exactly, without a tolerance.
MATCHER_P3(LeadsTo, graph, midpoint, point, "")
{
    return graph->piece(arg.segment).midpoint == midpoint && arg.point == point;
}

TEST(PathGraph, TwoPiecesOnOppositeSidesOfACellMakeABridgeWithFourArms)
{
    const PathGraph graph = graphOf(piece(3, 4, 0, 2) + piece(3, 5, 0, 2));

    ASSERT_EQ(graph.getBridges().size(), 1U);
    const BridgeObject& bridge = graph.getBridges()[0];
    EXPECT_TRUE(bridge.horizontal);
    EXPECT_THAT(bridge.centre, IsAt(3.5, 3.5));

    // The ends have a fixed order, the upper or right one first.
    const std::pair<SegmentId, std::array<Point, 2>> arms[]{
        {bridge.right(), {{{4, 4}, {4, 3}}}},
        {bridge.top(), {{{4, 4}, {3, 4}}}},
        {bridge.left(), {{{3, 4}, {3, 3}}}},
        {bridge.bottom(), {{{4, 3}, {3, 3}}}},
    };
    for (const auto& [arm, ends] : arms) {
        EXPECT_EQ(graph.piece(arm).ends, ends) << arm;
        EXPECT_EQ(graph.piece(arm).bridge, 0) << arm;
        EXPECT_EQ(graph.findByMidpoint(graph.piece(arm).midpoint), arm);
    }
    EXPECT_TRUE(graph.getPlainMidpoints().empty()) << "the two pieces only placed the bridge";
}

TEST(PathGraph, StackedBridgePiecesPairUpFromTheTopAndAnOddOneIsRefused)
{
    // Rows 1 to 4 lie at y = 7, 6, 5 and 4. Pairing 7 with 6 and 5 with 4 gives the centres 6.5
    // and 4.5, and no bridge between 6 and 5. With three rows, y = 5 is left alone.
    const PathGraph four =
        graphOf(piece(2, 1, 0, 2) + piece(2, 2, 0, 2) + piece(2, 3, 0, 2) + piece(2, 4, 0, 2));
    ASSERT_EQ(four.getBridges().size(), 2U);
    EXPECT_THAT(four.getBridges()[0].centre, IsAt(2.5, 6.5));
    EXPECT_THAT(four.getBridges()[1].centre, IsAt(2.5, 4.5));

    EXPECT_ERROR(graphOf(piece(2, 1, 0, 2) + piece(2, 2, 0, 2) + piece(2, 3, 0, 2)),
                 "PlayBoard::init_paths() a bridge lacks its second piece.");
}

TEST(PathGraph, LooseEndsLeadAcrossTheBoardOrToTheirWarpPartner)
{
    // A row across the board at y = 4 whose first piece is a warp; a corner piece at the bottom left; the
    // warp's partner at (5, 6), and a pair of warps with loose ends (2, 2) and (10, 5).
    std::string records = piece(0, 4, 0, 3, R"(warp="1")");
    for (int x = 1; x < 17; ++x)
        records += piece(x, 4, 0);
    records += piece(0, 8, 0) + piece(0, -1, 0);
    // The plain piece beside each warp joins its right end, so that only the left end is loose and
    // can take the link.
    records += piece(5, 2, 0, 3, R"(warp="1")") + piece(6, 2, 0);
    records += piece(2, 6, 0, 3, R"(warp="4")") + piece(3, 6, 0) + piece(10, 3, 0, 3, R"(warp="4")") +
               piece(11, 3, 0);
    records += piece(7, 7, 0, 5);
    const PathGraph graph = graphOf(records);

    // Gives nothing both for a point without a vertex and for a vertex without a link.
    const auto warpAt = [&](Point point) {
        const PathGraph::Vertex* vertex = graph.findVertex(point);
        return vertex ? vertex->warp : std::nullopt;
    };
    EXPECT_THAT(warpAt({0, 4}), Optional(LeadsTo(&graph, Point(16.5, 4), Point(17, 4))))
        << "the border target stays";
    EXPECT_THAT(warpAt({17, 4}), Optional(LeadsTo(&graph, Point(0.5, 4), Point(0, 4))));
    // The link is one-way: (5, 6) leads to (0, 4), which itself leads across the board.
    EXPECT_THAT(warpAt({5, 6}), Optional(LeadsTo(&graph, Point(0.5, 4), Point(0, 4))));
    EXPECT_THAT(warpAt({2, 2}), Optional(LeadsTo(&graph, Point(10.5, 5), Point(10, 5))));
    EXPECT_THAT(warpAt({10, 5}), Optional(LeadsTo(&graph, Point(2.5, 2), Point(2, 2))));
    EXPECT_THAT(warpAt({1, 0}), Optional(LeadsTo(&graph, Point(0.5, 9), Point(1, 9))));
    EXPECT_EQ(warpAt({0, 0}), std::nullopt) << "corners are never linked";
    EXPECT_EQ(warpAt({0, 9}), std::nullopt);

    EXPECT_EQ(graph.findByMidpoint({7.5, 1}), NoSegment) << "a path of an unknown type";
    // 17 in the row, two at the corners and two for each of the three other warps' places would be
    // 25 only without the piece of type 5: 17 + 2 + 6 = 25.
    EXPECT_EQ(graph.getPieces().size(), 25U);
}

} // namespace

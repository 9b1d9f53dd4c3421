/*
 * Builds the network of path pieces from a map's records and answers lookups in it by point and by
 * midpoint. Pieces, vertices and bridges refer to one another by index, so their containers may
 * grow while the graph is built. The constructor does the building in a fixed order: plain pieces,
 * bridges with their arms, links across the borders, then links between warp pieces. It throws if
 * a bridge, a warp or a border point lacks its partner.
 */
#include "game/board/PathGraph.h"

#include "foundation/error.h"
#include "foundation/numbers/rounding.h"
#include "game/map/MapData.h"

#include <algorithm>
#include <set>

namespace {

using Point = libp::Point<float>;

const auto& pathRecords(const MapData& map, bool horizontal)
{
    return horizontal ? map.getPathH() : map.getPathV();
}

} // namespace

PathGraph::PathGraph(const MapData& map) : rows(map.getRows()), cols(map.getCols())
{
    // Plain pieces go in before bridges, so they have the lowest ids and stand first in the
    // segment list of a vertex, which makeWarpTargetForBoundary relies on.
    WarpPairs warps;
    for (const bool horizontal : {true, false})
        addPlainPieces(map, horizontal, warps);
    for (const bool horizontal : {true, false})
        addBridges(map, horizontal);
    // Borders come before warps because linkWarp leaves an existing link alone. Both need the
    // bridges in place, to tell plain pieces from arms and active arms from idle ones.
    linkBorders();
    linkWarps(warps);
}

std::vector<Point> PathGraph::getPlainMidpoints() const
{
    std::vector<Point> midpoints;
    for (const Piece& each : pieces) {
        if (each.bridge == NoBridge)
            midpoints.push_back(each.midpoint);
    }
    return midpoints;
}

const PathGraph::Vertex* PathGraph::findVertex(Point point) const
{
    const auto found = vertexIndices.find(point);
    return found == vertexIndices.end() ? nullptr : &vertices[found->second];
}

SegmentId PathGraph::findByMidpoint(Point midpoint) const
{
    const auto found = midpointSegments.find(midpoint);
    return found == midpointSegments.end() ? NoSegment : found->second;
}

Point PathGraph::toBoardPoint(libp::Point<int> cell, bool horizontal) const
{
    // Map rows count downwards and board y upwards. With 5 rows, cell (2, 1) has its lower left
    // corner at (2, 3); its horizontal piece is centred on the bottom side at (2.5, 3), its
    // vertical one on the right side at (3, 3.5).
    const Point lowerLeft(static_cast<float>(cell.x), static_cast<float>(rows - 1 - cell.y));
    return lowerLeft + (horizontal ? Point(0.5f, 0) : Point(1, 0.5f));
}

WarpTarget PathGraph::makeWarpTargetForBoundary(Point point) const
{
    const auto width = static_cast<float>(cols);
    const auto height = static_cast<float>(rows);
    // The far border is taken whole, so that a point a little off its own border still finds its partner.
    const bool onLeft = fequals(point.x, 0.0f);
    const bool onSide = onLeft || fequals(point.x, width);
    // On a board 6 wide and 5 high, (0, 2) leads to (6, 2) and (3, 5) to (3, 0).
    const Point opposite =
        onSide ? Point(onLeft ? width : 0, point.y) : Point(point.x, fequals(point.y, 0.0f) ? height : 0);

    const Vertex* target = findVertex(opposite);
    // The first segment is an arm only if no plain piece ends at this vertex, and an arm is not
    // accepted as a target.
    if (!target || pieces[target->segments.front()].bridge != NoBridge)
        throw libp::error("PlayBoard::makeWarpTargetForBoundary() failed to find proper target.");
    return {target->segments.front(), opposite};
}

libp::Segment PathGraph::makeShape(libp::Point<int> cell, bool horizontal) const
{
    const Point midpoint = toBoardPoint(cell, horizontal);
    const Point half = horizontal ? Point(0.5f, 0) : Point(0, 0.5f);
    return {midpoint - half, midpoint + half};
}

SegmentId PathGraph::addPiece(const libp::Segment& shape, int bridge)
{
    // The id is the index that the piece is about to get, so nothing may be added to `pieces`
    // before the push_back below.
    const auto id = static_cast<SegmentId>(pieces.size());
    const auto [first, second] = shape.getVertices();
    // `side` is the id of the first piece with this midpoint. An arm laid over a plain piece, or
    // over a neighbouring bridge's arm, thus shares the earlier piece's side, and findByMidpoint
    // gives that earlier id.
    pieces.push_back({
        .shape = shape,
        .midpoint = shape.origin(),
        .ends = {first, second},
        .vertices = {addEnd(first, id), addEnd(second, id)},
        .side = midpointSegments.try_emplace(shape.origin(), id).first->second,
        .bridge = bridge,
    });
    return id;
}

int PathGraph::addEnd(Point point, SegmentId id)
{
    // Pieces that end at the same point share one vertex, and this is what connects them. A new
    // vertex gets the next free index.
    const auto [entry, isNew] = vertexIndices.try_emplace(point, static_cast<int>(vertices.size()));
    if (isNew)
        vertices.emplace_back();
    vertices[entry->second].segments.push_back(id);
    return entry->second;
}

void PathGraph::addPlainPieces(const MapData& map, bool horizontal, WarpPairs& warps)
{
    for (const auto& [cell, info] : pathRecords(map, horizontal)) {
        if (info.type != PathType::Path && info.type != PathType::Warp)
            continue;
        const SegmentId id = addPiece(makeShape(cell, horizontal), NoBridge);
        if (info.type == PathType::Warp)
            warps[info.warp].push_back(id);
    }
}

void PathGraph::addBridges(const MapData& map, bool horizontal)
{
    // Horizontal halves pair up column by column and vertical ones row by row; that order numbers the
    // bridges.
    const auto swapIfVertical = [horizontal](int a, int b) {
        // Serves both ways: it turns a cell into (lane, along) and back again.
        return horizontal ? libp::Point<int>(a, b) : libp::Point<int>(b, a);
    };
    std::set<std::pair<int, int>> halves;
    for (const auto& [cell, info] : pathRecords(map, horizontal)) {
        const libp::Point<int> key = swapIfVertical(cell.x, cell.y);
        if (info.type == PathType::Bridge)
            halves.emplace(key.x, key.y);
    }

    while (!halves.empty()) {
        // The set is sorted, so the smallest entry left is a bridge's first half and its partner
        // is the next one along the lane. With 5 rows, horizontal halves in cells (2, 1) and (2,
        // 2) have midpoints (2.5, 3) and (2.5, 2), which makes a bridge centred on (2.5, 2.5).
        const auto [lane, along] = halves.extract(halves.begin()).value();
        const libp::Point<int> cell = swapIfVertical(lane, along);
        if (cell.x < 0 || cell.x >= cols || cell.y < 0 || cell.y >= rows)
            continue;
        if (halves.erase({lane, along + 1}) == 0)
            throw libp::error("PlayBoard::init_paths() a bridge lacks its second piece.");
        addBridge({makeShape(cell, horizontal), makeShape(swapIfVertical(lane, along + 1), horizontal)});
    }
}

void PathGraph::addBridge(BridgeObject bridge)
{
    bridge.index = static_cast<int>(bridges.size());
    // Read before any arm is added: the four arms then take consecutive ids from here, as
    // BridgeObject::arm() expects.
    bridge.firstArm = static_cast<SegmentId>(pieces.size());
    for (int number = 0; number < BridgeObject::ArmCount; ++number) {
        for (const int end : pieces[addPiece(bridge.armShape(number), bridge.index)].vertices) {
            // A corner shared with another arm or a neighbouring bridge keeps the number it
            // already has.
            if (vertices[end].corner == NoCorner)
                vertices[end].corner = cornerCount++;
        }
    }
    bridges.push_back(bridge);
}

void PathGraph::linkBorders()
{
    // The loops leave out the board's four corners, which would lie on two borders at once.
    for (int y = 1; y < rows; ++y) {
        linkBorderPoint(0, y);
        linkBorderPoint(cols, y);
    }
    for (int x = 1; x < cols; ++x) {
        linkBorderPoint(x, 0);
        linkBorderPoint(x, rows);
    }
}

void PathGraph::linkBorderPoint(int x, int y)
{
    const Point point(static_cast<float>(x), static_cast<float>(y));
    // Border points where no piece ends have no vertex and are passed over.
    if (const auto found = vertexIndices.find(point); found != vertexIndices.end())
        vertices[found->second].warp = makeWarpTargetForBoundary(point);
}

void PathGraph::linkWarps(const WarpPairs& warps)
{
    for (const auto& [number, pair] : warps) {
        if (pair.size() < 2)
            throw libp::error("PlayBoard::init_paths() a warp lacks its second piece.");
        // Linked both ways, each piece's loose end leading to the other's.
        linkWarp(pair[0], pair[1]);
        linkWarp(pair[1], pair[0]);
    }
}

void PathGraph::linkWarp(SegmentId from, SegmentId to)
{
    Vertex& entrance = vertices[pieces[from].vertices[findLooseEnd(from)]];
    // A link across the border, set earlier, takes precedence. The target position is the loose
    // end of the other piece, so one arrives where its path begins.
    if (!entrance.warp)
        entrance.warp = WarpTarget{to, pieces[to].ends[findLooseEnd(to)]};
}

int PathGraph::findLooseEnd(SegmentId id) const
{
    // Only the first end is tested: if it is loose the answer is 0, even when both are, and
    // otherwise 1.
    return countPathsAt(vertices[pieces[id].vertices[0]]) == 1 ? 0 : 1;
}

int PathGraph::countPathsAt(const Vertex& vertex) const
{
    // An arm counts only while its bridge's present direction makes it active, so a piece that
    // meets nothing but idle arms has a loose end there.
    return static_cast<int>(std::ranges::count_if(vertex.segments, [this](SegmentId id) {
        return pieces[id].bridge == NoBridge || bridges[pieces[id].bridge].isActive(id);
    }));
}

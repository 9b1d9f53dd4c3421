/*
 * Tests the rules of a complete maze in a fixed order and reports the first one broken. The
 * midpoints of the path pieces and bridge arms form a set, from which the end vertices are
 * derived, and a recursive walk from these vertices shares one set of visited ones. Several
 * separate loops can pass, but a dead end or a junction inside the board cannot.
 */
#include "game/edit/EditBoard.h"
#include "game/map/Grid.h"
#include "game/map/MapFormat.h"

#include <algorithm>
#include <vector>

namespace {

using Point = EditBoard::Point;
using PointSet = EditBoard::PointSet;

template <typename Object>
bool allStandOn(const ObjectLayer<Object>& layer, const PointSet& pieces)
{
    return std::ranges::all_of(layer, [&](const auto& entry) { return pieces.contains(entry.second.pos); });
}

PointSet endsOf(const PointSet& pieces)
{
    PointSet ends;
    for (const Point piece : pieces) {
        ends.insert(grid::halfStep(piece, grid::along(piece)));
        ends.insert(grid::halfStep(piece, libp::opposite(grid::along(piece))));
    }
    return ends;
}

bool areJoined(const PointSet& pieces)
{
    const PointSet ends = endsOf(pieces);
    PointSet visited;
    return std::ranges::all_of(ends, [&](Point end) {
        // A path that ends on the left border needs an end on the right border in the same row:
        // (0, 4) needs (17, 4).
        const bool leadsNowhere = end == Point(0, end.y) && !ends.contains({map_format::Cols, end.y});
        // A visited vertex needs no second look, since a failed walk would already have ended
        // `all_of`.
        return !leadsNowhere && (visited.contains(end) || EditBoard::checkAdjustedPath(pieces, visited, end));
    });
}

} // namespace

MazeValidity EditBoard::checkValidity() const
{
    PointSet pieces;
    for (const auto& [key, path] : placed_paths)
        pieces.insert(path.pos);
    // Must run before the bridge arms join the set: an item on a bridge counts as off the path,
    // while a character, tested later, may stand there.
    if (!allStandOn(placed_items, pieces))
        return MazeValidity::ItemOffPath;

    for (const auto& [key, bridge] : placed_bridges) {
        const auto arms = coveredEdges(bridge.pos, bridge.ori);
        pieces.insert(arms.begin(), arms.end());
    }
    if (!allStandOn(placed_chars, pieces))
        return MazeValidity::CharacterOffPath;
    if (!areJoined(pieces))
        return MazeValidity::PathsNotJoined;
    // An empty board gets this far, because the tests above all hold for empty sets.
    if (placed_bridges.empty())
        return MazeValidity::NoBridge;
    if (getCount(CharacterType::Player) != 1)
        return MazeValidity::NotOnePlayer;

    const auto isStar = [](const auto& entry) { return entry.second.type == ItemType::Star; };
    return std::ranges::any_of(placed_items, isStar) ? MazeValidity::StarPlaced : MazeValidity::Valid;
}

bool EditBoard::checkAdjustedPath(const PointSet& pieces, PointSet& visited, Point vertex)
{
    if (!checkBoundary(vertex, true))
        return true;
    // Marked before the recursion; otherwise two neighbours would call each other without end.
    visited.insert(vertex);

    std::vector<Point> neighbours;
    for (const libp::QuadDirection direction : libp::quad_directions) {
        if (pieces.contains(grid::halfStep(vertex, direction)))
            neighbours.push_back(vertex + libp::unit_vector(direction));
    }
    return neighbours.size() == 2 && std::ranges::all_of(neighbours, [&](Point next) {
               return visited.contains(next) || checkAdjustedPath(pieces, visited, next);
           });
}

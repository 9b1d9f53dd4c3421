#include "game/board/RouteTiles.h"

#include "game/map/Grid.h"
#include "game/tiles/PathTile.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

using libp::QuadDirection;
using Point = libp::Point<float>;

/// The tile of a vertex that the route leaves in two directions.
PathSpriteInfo makeJoint(Point vertex, QuadDirection a, QuadDirection b)
{
    if (b == opposite(a))
        return pathTile(PathForm::Linear, vertex,
                        is_horizontal(a) ? QuadDirection::Right : QuadDirection::Up);
    return pathTile(PathForm::Curved, vertex, b == turned(a, 1) ? a : b);
}

/// Follows a route from vertex to vertex and lays a tile on each. It crosses the left and right borders, and
/// ends at any other warp. It crosses only where the route goes on across: a route that ends on a side
/// border, at a bridge along it, has nothing to show on the far side, and on a board one cell wide the far
/// border is where the walk stands.
class VertexWalk {
public:
    VertexWalk(const PathGraph& graph, const std::vector<SegmentId>& route, Point start, Point behind)
        : width(static_cast<float>(graph.getCols())), at(start), behind(behind)
    {
        for (const SegmentId id : route)
            midpoints.insert(graph.piece(id).midpoint);
        visited = {start, behind};
    }

    std::vector<PathSpriteInfo> layTiles()
    {
        while (stepOn() || crossBorder()) {
        }
        tiles.push_back(pathTile(PathForm::Half, at, directionBack()));
        return tiles;
    }

private:
    bool stepOn()
    {
        for (const QuadDirection direction : libp::quad_directions) {
            const Point next = at + unit_vector(direction);
            if (midpoints.contains(grid::halfStep(at, direction)) && next != behind &&
                !visited.contains(next)) {
                tiles.push_back(makeJoint(at, directionBack(), direction));
                visited.insert(next);
                behind = at;
                at = next;
                return true;
            }
        }
        return false;
    }

    bool crossBorder()
    {
        if ((at.x != 0 && at.x != width) || width <= 1)
            return false;
        const Point across(width - at.x, at.y);
        const QuadDirection inwards = at.x == 0 ? QuadDirection::Left : QuadDirection::Right;
        if (!midpoints.contains(grid::halfStep(across, inwards)))
            return false;

        tiles.push_back(pathTile(PathForm::Linear, at, QuadDirection::Right));
        tiles.push_back(pathTile(PathForm::Linear, across, QuadDirection::Right));
        behind = across;
        at = across + unit_vector(inwards);
        return true;
    }

    /// The first direction that leads from the walk's vertex to the one it came from.
    QuadDirection directionBack() const
    {
        for (const QuadDirection direction : libp::quad_directions) {
            if (at + unit_vector(direction) == behind)
                return direction;
        }
        return QuadDirection::Right;
    }

    float width;
    Point at;
    Point behind;
    std::unordered_set<Point> midpoints;
    std::unordered_set<Point> visited;
    std::vector<PathSpriteInfo> tiles;
};

} // namespace

std::vector<PathSpriteInfo> makeRouteTiles(const PathGraph& graph, const std::vector<SegmentId>& route,
                                           Point ahead, Point behind)
{
    std::vector<PathSpriteInfo> tiles = VertexWalk(graph, route, ahead, behind).layTiles();
    std::transform(route.rbegin(), route.rend(), std::back_inserter(tiles), [&](SegmentId id) {
        const Point midpoint = graph.piece(id).midpoint;
        return pathTile(PathForm::Linear, midpoint, grid::along(midpoint));
    });
    return tiles;
}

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
/// ends at any other warp. It crosses only where the route goes on across: a route that merely ends on a side
/// border has nothing to show beyond it, and on a board one cell wide the far border is the same vertex
/// again.
class VertexWalk {
public:
    VertexWalk(const PathGraph& graph, const std::vector<SegmentId>& route, Point start, Point behind)
        : width(static_cast<float>(graph.getCols())), at(start)
    {
        for (const SegmentId id : route)
            midpoints.insert(graph.piece(id).midpoint);

        visited = {start, behind};
        for (const QuadDirection direction : libp::quad_directions) {
            if (start + unit_vector(direction) == behind)
                back = direction;
        }
    }

    std::vector<PathSpriteInfo> layTiles()
    {
        while (stepOn() || crossBorder()) {
        }
        tiles.push_back(pathTile(PathForm::Half, at, back));
        return tiles;
    }

private:
    bool stepOn()
    {
        for (const QuadDirection direction : libp::quad_directions) {
            if (leadsOn(at, direction)) {
                leave(direction);
                return true;
            }
        }
        return false;
    }

    bool crossBorder()
    {
        if (at.x != 0 && at.x != width)
            return false;
        const Point across(width - at.x, at.y);
        const QuadDirection inwards = at.x == 0 ? QuadDirection::Left : QuadDirection::Right;
        if (!leadsOn(across, inwards))
            return false;

        tiles.push_back(pathTile(PathForm::Linear, at, QuadDirection::Right));
        at = across;
        back = opposite(inwards);
        visited.insert(across);
        leave(inwards);
        return true;
    }

    bool leadsOn(Point from, QuadDirection direction) const
    {
        return midpoints.contains(grid::halfStep(from, direction)) &&
               !visited.contains(from + unit_vector(direction));
    }

    void leave(QuadDirection direction)
    {
        tiles.push_back(makeJoint(at, back, direction));
        at += unit_vector(direction);
        back = opposite(direction);
        visited.insert(at);
    }

    float width;
    Point at;
    QuadDirection back = QuadDirection::Right; ///< Where the walk came from.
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

#pragma once

#include "foundation/geometry/AStarNodeSet.h"
#include "foundation/geometry/IAStarFieldChecker.h"

namespace libp {

/// Finds eight-way routes on a grid. They never cut a corner, and favour heading for the goal over being
/// the very cheapest.
class AStarField {
public:
    /// `checker` must outlive the field.
    AStarField(int width, int height, IAStarFieldChecker& checker)
        : width(width), height(height), checker(&checker)
    {
    }

    /// Without a route, the previous one is kept.
    bool findPath(Point<int> start, Point<int> goal);

    /// The last route found, start first.
    const std::forward_list<Point<int>>& getRoute() const { return route; }
    void recordRoute(const AStarNode* node);

    bool isValid(Point<int> p) const { return 0 <= p.x && p.x < width && 0 <= p.y && p.y < height; }

    static int euclideanDist(Point<int> d, int scale);
    static int manhattanDist(Point<int> d, int scale);

private:
    void expand(AStarNodeSet& nodes, AStarNode* current, Point<int> goal) const;

    /// Opens the neighbour, or improves its route; false when the step cannot be taken.
    bool step(AStarNodeSet& nodes, AStarNode* current, Point<int> direction, Point<int> goal) const;

    int width;
    int height;
    std::forward_list<Point<int>> route;
    IAStarFieldChecker* checker;
};

} // namespace libp

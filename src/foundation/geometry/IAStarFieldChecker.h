#pragma once

#include "foundation/geometry/Point.h"

namespace libp {

/// Tells an AStarField where a route may go.
class IAStarFieldChecker {
public:
    virtual ~IAStarFieldChecker() = default;

    /// Whether the cell cannot be entered from anywhere.
    virtual bool isBlocked(Point<int> p) = 0;

    /// Whether the step between two neighbouring cells is allowed.
    virtual bool isPassable(Point<int> from, Point<int> to) = 0;
};

} // namespace libp

#pragma once

#include "foundation/geometry/Line.h"

#include <vector>

namespace libp {

struct Circle {
    Point<float> centre;
    float radius = 0;

    /// The circle's y values at `x`, the larger first: two, one or none.
    std::vector<float> get(float x) const;

    /// The crossings, the larger x first (the larger y for a vertical line): two, one or none.
    std::vector<Point<float>> getIntersectsPoint(const Line& line) const;
};

} // namespace libp

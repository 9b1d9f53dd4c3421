#pragma once

#include "foundation/geometry/Point.h"

namespace libp {

struct PolarPoint {
    /// Radians counter-clockwise from +x.
    float angle;
    float radius;

    constexpr PolarPoint(float radius, float angle) : angle(angle), radius(radius) {}
    explicit PolarPoint(Point<float> p) : angle(p.angle()), radius(p.size()) {}

    Point<float> toFloatPoint() const { return {radius * std::cos(angle), radius * std::sin(angle)}; }
};

} // namespace libp

#pragma once

#include "foundation/geometry/Point.h"

#include <numbers>

namespace libp {

/// A point in a frame that is turned counter-clockwise by `Degrees` against the board's.
template <int Degrees>
struct SlopedPoint {
    static constexpr auto Turn = static_cast<float>(Degrees * std::numbers::pi / 180);

    float x;
    float y;

    constexpr SlopedPoint(float x, float y) : x(x), y(y) {}

    explicit SlopedPoint(Point<float> p)
    {
        const Point<float> turned = p.rotate(-Turn);
        x = turned.x;
        y = turned.y;
    }

    Point<float> toFloatPoint() const { return Point<float>(x, y).rotate(Turn); }
};

} // namespace libp

#pragma once

#include "foundation/geometry/Point.h"

namespace libp {

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
template <typename T>
struct Rect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    constexpr Rect() = default;
    constexpr Rect(T x, T y, T width, T height) : x(x), y(y), width(width), height(height) {}

    constexpr T Left() const { return x; }
    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y; }
    constexpr T Top() const { return y + height; }

    /// All four edges belong to the rectangle.
    constexpr bool contains(T px, T py) const
    {
        return Left() <= px && px <= Right() && Bottom() <= py && py <= Top();
    }
    constexpr bool contains(Point<T> p) const { return contains(p.x, p.y); }
};

} // namespace libp

#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"

#include <algorithm>

namespace engine {

/// Lengths are in points of the design size, and y points up, unless a name says pixels.
using Vec2 = libp::Point<float>;
using Rect = libp::Rect<float>;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

using PixelRect = libp::Rect<int>;

/// Of no width or no height when the two don't overlap.
template <class T>
libp::Rect<T> intersection(const libp::Rect<T>& first, const libp::Rect<T>& second)
{
    const T left = std::max(first.x, second.x);
    const T bottom = std::max(first.y, second.y);
    return {left, bottom, std::max<T>(std::min(first.Right(), second.Right()) - left, 0),
            std::max<T>(std::min(first.Top(), second.Top()) - bottom, 0)};
}

/// Anchor points, as fractions of a node's content size.
namespace anchor {
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5F}, Center{0.5F, 0.5F}, Right{1, 0.5F};
constexpr Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
} // namespace anchor

} // namespace engine

/*
 * Works out bounding boxes, the inverse and the stretch straight from the six coefficients.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Transform::bounds(const Rect& rect) const
{
    // The smallest corner is the mapped one plus whatever runs negative along either edge: a
    // quarter turn anticlockwise of {0, 0, 2, 1} has across {0, 2} and up {-1, 0}, giving {-1, 0,
    // 1, 2}.
    const Vec2 corner = apply({rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
            corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    const float area = a * d - b * c;
    if (area == 0)
        return {0, 0, 0, 0, 0, 0};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

float Transform::largestScale() const
{
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

} // namespace engine

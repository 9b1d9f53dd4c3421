#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty. The default changes nothing.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A map that flattens the plane has no inverse; it yields one that maps everything to the origin.
    Transform inverse() const;

    /// How much the longer of the two axes is stretched.
    float largestScale() const;
};

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"
#include "foundation/geometry/QuadDirection.h"

/// Picks one coordinate of points and sizes, so that a widget is written once for both orientations.
struct Axis {
    libp::Orientation orientation = libp::Orientation::Horizontal;

    constexpr bool isHorizontal() const { return orientation == libp::Orientation::Horizontal; }
    constexpr float of(engine::Vec2 point) const { return isHorizontal() ? point.x : point.y; }
    constexpr float of(engine::Size size) const { return isHorizontal() ? size.width : size.height; }

    /// The point that lies this far along the axis.
    constexpr engine::Vec2 at(float distance) const
    {
        return isHorizontal() ? engine::Vec2{distance, 0} : engine::Vec2{0, distance};
    }
};

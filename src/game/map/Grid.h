#pragma once

#include "foundation/geometry/QuadDirection.h"

#include <cmath>

/// Board geometry. Vertices lie on whole numbers; an edge joins two of them and is known by its midpoint.
namespace grid {

/// Half a cell away: from a vertex or a cell's centre to an edge, or from an edge to its end or side.
constexpr libp::Point<float> halfStep(libp::Point<float> from, libp::QuadDirection direction)
{
    return from + libp::unit_vector(direction) * 0.5F;
}

/// Right for a horizontal edge, up for a vertical one.
inline libp::QuadDirection along(libp::Point<float> edge)
{
    const bool onColumnLine = std::abs(edge.x - std::round(edge.x)) < 0.25F;
    return onColumnLine ? libp::QuadDirection::Up : libp::QuadDirection::Right;
}

} // namespace grid

#pragma once

#include "foundation/geometry/Point.h"

#include <array>

enum class PathForm : int {
    /// A straight stretch; its direction is right (horizontal) or up (vertical).
    Linear = 0,
    /// The last half cell at a dead end; the path leaves in its direction.
    Half = 1,
    /// A corner that joins its direction and the next one counter-clockwise.
    Curved = 2,
};

/// Where a long side of a linear tile bends into a corner, as seen from the path facing that side.
namespace SideBend {

constexpr signed char None = 0;
constexpr signed char Right = 1;
constexpr signed char Both = 2;
constexpr signed char Left = 3;

} // namespace SideBend

/// One picture of the path. Its attributes select the picture, which is never turned.
struct PathSpriteInfo {
    /// The number of a `libp::QuadDirection`.
    signed char& direction() { return attributes[0]; }
    signed char direction() const { return attributes[0]; }
    /// The `SideBend` of a linear tile's upper side or, if it is vertical, its left side.
    signed char& type0() { return attributes[1]; }
    signed char type0() const { return attributes[1]; }
    /// The `SideBend` of the other side.
    signed char& type1() { return attributes[2]; }
    signed char type1() const { return attributes[2]; }

    bool operator==(const PathSpriteInfo&) const = default;

    std::array<signed char, 4> attributes{};
    PathForm form = PathForm::Linear;
    /// The centre, in board units.
    libp::Point<float> point;
};

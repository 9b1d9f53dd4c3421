#pragma once

#include "foundation/geometry/Point.h"

#include <array>
#include <cstdint>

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

constexpr std::int8_t None = 0;
constexpr std::int8_t Right = 1;
constexpr std::int8_t Both = 2;
constexpr std::int8_t Left = 3;

} // namespace SideBend

/// One picture of the path. Its attributes select the picture, which is never turned.
struct PathSpriteInfo {
    /// The number of a `libp::QuadDirection`.
    std::int8_t& direction() { return attributes[0]; }
    std::int8_t direction() const { return attributes[0]; }
    /// The `SideBend` of a linear tile's upper side or, if it is vertical, its left side.
    std::int8_t& type0() { return attributes[1]; }
    std::int8_t type0() const { return attributes[1]; }
    /// The `SideBend` of the other side.
    std::int8_t& type1() { return attributes[2]; }
    std::int8_t type1() const { return attributes[2]; }

    bool operator==(const PathSpriteInfo&) const = default;

    std::array<std::int8_t, 4> attributes{};
    PathForm form = PathForm::Linear;
    /// The centre, in board units.
    libp::Point<float> point;
};

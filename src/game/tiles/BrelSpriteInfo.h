#pragma once

#include "foundation/geometry/Point.h"

#include <array>
#include <cstdint>

enum class BrelKind : int {
    /// Beside a straight stretch, facing away from it.
    Linear = 0,
    /// Beside a dead end or outside a corner, facing away from the vertex.
    Round = 1,
    /// Beyond a dead end, facing away from it.
    Frontier = 2,
    /// Inside a bend; its direction and the next one counter-clockwise are open.
    Curved2 = 3,
    /// In a cell with path on three sides, facing the fourth.
    Curved3 = 4,
    /// In a cell with path all round; never turned.
    Curved4 = 5,
};

/// One picture of the halo that runs along both sides of every path.
struct BrelSpriteInfo {
    /// Quarter turns counter-clockwise; -1 occurs, and shows like 3.
    std::int8_t& direction() { return attributes[0]; }
    std::int8_t direction() const { return attributes[0]; }
    /// Not 0 for a round tile that is mirrored top to bottom before it is turned.
    std::int8_t& flip() { return attributes[1]; }
    std::int8_t flip() const { return attributes[1]; }

    bool operator==(const BrelSpriteInfo&) const = default;

    std::array<std::int8_t, 4> attributes{};
    BrelKind kind = BrelKind::Linear;
    /// The centre, in board units.
    libp::Point<float> point;
};

#pragma once

#include "foundation/geometry/Point.h"

namespace libp {

/// The four directions of the grid, counter-clockwise, with y growing upwards.
enum class QuadDirection : int {
    None = -1,
    Right = 0,
    Up = 1,
    Left = 2,
    Down = 3,
};

enum class Orientation : int {
    Vertical = 0,
    Horizontal = 1,
};

inline constexpr QuadDirection quad_directions[]{QuadDirection::Right, QuadDirection::Up, QuadDirection::Left,
                                                 QuadDirection::Down};

constexpr bool is_valid(QuadDirection direction)
{
    return QuadDirection::Right <= direction && direction <= QuadDirection::Down;
}

/// Turned counter-clockwise; clockwise for a negative count.
constexpr QuadDirection turned(QuadDirection direction, int quarters)
{
    return static_cast<QuadDirection>((static_cast<int>(direction) + quarters) & 3);
}

constexpr QuadDirection opposite(QuadDirection direction)
{
    return turned(direction, 2);
}

constexpr bool is_horizontal(QuadDirection direction)
{
    return direction == QuadDirection::Right || direction == QuadDirection::Left;
}

/// (0, 0) for a direction that is not valid.
constexpr Point<float> unit_vector(QuadDirection direction)
{
    constexpr Point<float> Units[]{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return is_valid(direction) ? Units[static_cast<int>(direction)] : Point<float>();
}

} // namespace libp

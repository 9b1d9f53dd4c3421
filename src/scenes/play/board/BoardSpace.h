#pragma once

#include "builders/board/BoardNodes.h"

#include <numbers>

/// The size of each of the board's layers.
constexpr engine::Size BoardSize{17 * path_node::CellSize, 9 * path_node::CellSize};

/// Where a board point, in cells, is drawn in those layers.
constexpr engine::Vec2 toSpritePos(libp::Point<float> point)
{
    return point * path_node::CellSize;
}

/// A node's rotation for an angle of the board, which is in radians and counter-clockwise.
constexpr float toRotation(float angle)
{
    return static_cast<float>(-angle * 180 / std::numbers::pi);
}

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

/// A missile's rotation for the angle of its heading: each quarter turn is -90 degrees, taken in double.
constexpr float toMissileRotation(float angle)
{
    return static_cast<float>(angle / (std::numbers::pi / 2) * -90);
}

/// A turning bridge's rotation: `base` less the turn's `angle` in degrees, the quarters taken in double.
constexpr float toTurnedRotation(float base, float angle)
{
    return static_cast<float>(base - static_cast<double>(90 * angle) / (std::numbers::pi / 2));
}

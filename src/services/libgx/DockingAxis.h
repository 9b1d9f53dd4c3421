#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace libgx {

/// Where a child sits inside its parent: one horizontal and one vertical value, joined with `|`. An axis that
/// is left out is centred.
enum class DockingAxis {
    Left = 0x01,
    CenterX = 0x02,
    Right = 0x03,
    Bottom = 0x10,
    CenterY = 0x20,
    Top = 0x30,
    Center = CenterX | CenterY,
};

constexpr DockingAxis operator|(DockingAxis first, DockingAxis second)
{
    return static_cast<DockingAxis>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr DockingAxis operator&(DockingAxis first, DockingAxis second)
{
    return static_cast<DockingAxis>(static_cast<int>(first) & static_cast<int>(second));
}

/// Where the child's centre goes, in the parent's space.
engine::Vec2 getRelativePos(engine::Size parent, engine::Size child, DockingAxis docking,
                            engine::Vec2 offset = {});
/// The same with the nodes' content sizes, whatever their scale.
engine::Vec2 getRelativePos(const engine::Node* parent, const engine::Node* child, DockingAxis docking,
                            engine::Vec2 offset = {});

} // namespace libgx

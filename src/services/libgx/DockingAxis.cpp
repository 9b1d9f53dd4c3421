/*
 * Computes where a child's centre goes by handling both axes alike: each masks its own four bits
 * out of the docking value, picks the low edge, the high edge or the middle, and the offset is
 * added last.
 */
#include "services/libgx/DockingAxis.h"

#include "engine/nodes/Node.h"

namespace libgx {
namespace {

struct Axis {
    DockingAxis mask;
    DockingAxis low;
    DockingAxis high;

    // In a parent of length 100, a child of length 20 gets 10 on the low side, 90 on the high side
    // and 50 for every other value.
    float centerOfChild(float parentLength, float childLength, DockingAxis docking) const
    {
        if ((docking & mask) == low)
            return childLength / 2;
        if ((docking & mask) == high)
            return parentLength - childLength / 2;
        return parentLength / 2;
    }
};

constexpr Axis Horizontal{DockingAxis{0x0F}, DockingAxis::Left, DockingAxis::Right};
constexpr Axis Vertical{DockingAxis{0xF0}, DockingAxis::Bottom, DockingAxis::Top};

} // namespace

engine::Vec2 getRelativePos(engine::Size parent, engine::Size child, DockingAxis docking, engine::Vec2 offset)
{
    return {Horizontal.centerOfChild(parent.width, child.width, docking) + offset.x,
            Vertical.centerOfChild(parent.height, child.height, docking) + offset.y};
}

engine::Vec2 getRelativePos(const engine::Node* parent, const engine::Node* child, DockingAxis docking,
                            engine::Vec2 offset)
{
    return getRelativePos(parent->getContentSize(), child->getContentSize(), docking, offset);
}

} // namespace libgx

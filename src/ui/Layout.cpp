/*
 * Turns a Place, a bundle of optional settings, into calls on a node. The setters return changed
 * copies and so can be chained; apply() carries the settings out and adds the node to its parent
 * last.
 */
#include "ui/Layout.h"

#include "ui/textures/TextureBank.h"

using engine::Node;

namespace {

template <class T>
Place with(Place changed, std::optional<T> Place::*setting, T value)
{
    // Changes the by-value copy, so the Place that a setter was called on stays as it was and can
    // be varied again.
    changed.*setting = value;
    return changed;
}

} // namespace

Place Place::scaled(float value) const
{
    return with(*this, &Place::scale, value);
}

Place Place::anchored(engine::Vec2 value) const
{
    return with(*this, &Place::anchor, value);
}

Place Place::layered(int z) const
{
    return with(*this, &Place::zOrder, z);
}

Place Place::tagged(int value) const
{
    return with(*this, &Place::tag, value);
}

void Place::apply(Node& parent, Node& node) const
{
    // Worked out before scale and anchor are set, so docking measures the node as it came.
    node.setPosition(docking ? libgx::getRelativePos(&parent, &node, *docking, offset) : offset);
    if (scale)
        node.setScale(*scale);
    if (anchor)
        node.setAnchor(*anchor);
    // Order and tag are set before addChild(), so the parent receives the node with both in place.
    if (zOrder)
        node.setZOrder(*zOrder);
    if (tag)
        node.setTag(*tag);
    parent.addChild(&node);
}

Place at(float x, float y)
{
    return at({x, y});
}

Place at(engine::Vec2 position)
{
    return {.offset = position};
}

Place centered(float dx, float dy)
{
    return docked(Dock::Center, dx, dy);
}

Place docked(Dock sides, float dx, float dy)
{
    return {.offset = {dx, dy}, .docking = sides};
}

engine::Sprite* createSprite(const std::string& frame)
{
    return TextureBank::instance()->make(frame);
}

engine::Sprite* addSprite(Node& parent, const std::string& frame, const Place& where)
{
    return place(parent, createSprite(frame), where);
}

Node* addGroup(Node& parent, const Place& where)
{
    return place(parent, Node::create(), where);
}

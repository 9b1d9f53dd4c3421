#pragma once

#include "engine/nodes/Sprite.h"
#include "services/libgx/DockingAxis.h"
#include "services/libgx/nodes.h"

#include <optional>
#include <string>

// The words in which dialogs and screens are laid out:
//
//     auto* box = addSprite(frame, "dlg_attr_border0.png", centered(-200, -5));
//     addSprite(*box, "icon_ruby.png", docked(Dock::Left, -30, 0).scaled(0.5F));

/// Where in its parent a node goes, and how it is set up there. What is not asked for stays as the node has
/// it.
struct Place {
    engine::Vec2 offset;
    /// Without it, the offset counts from the parent's origin.
    std::optional<libgx::DockingAxis> docking;
    std::optional<float> scale;
    std::optional<engine::Vec2> anchor;
    std::optional<int> zOrder;
    std::optional<int> tag;

    /// Docking measures the node unscaled.
    Place scaled(float value) const;
    Place anchored(engine::Vec2 value) const;
    Place layered(int z) const;
    Place tagged(int value) const;

    /// Sets the node up and adds it to `parent`.
    void apply(engine::Node& parent, engine::Node& node) const;
};

/// Sides combine, as in `Dock::Right | Dock::Top`; an axis that is left out is centred.
using Dock = libgx::DockingAxis;

/// From the parent's origin, its lower left corner.
Place at(float x, float y);
Place at(engine::Vec2 position);
/// From the middle of the parent's content; for an empty node, that is its origin.
Place centered(float dx = 0, float dy = 0);
/// From where the node's edges meet the parent's, for a node anchored at its centre.
Place docked(Dock sides, float dx = 0, float dy = 0);

/// Adds `node` to `parent` and returns it.
template <class T>
T* place(engine::Node& parent, T* node, const Place& where = centered())
{
    where.apply(parent, *node);
    return node;
}

/// A frame or image of the TextureBank.
engine::Sprite* createSprite(const std::string& frame);
engine::Sprite* addSprite(engine::Node& parent, const std::string& frame, const Place& where = centered());
/// An empty node, to hold others.
engine::Node* addGroup(engine::Node& parent, const Place& where = centered());

/// The tags of children that are rebuilt whenever their value changes.
namespace DisplayTag {
constexpr int Value = 1300000;
constexpr int Badge = 1310000;
} // namespace DisplayTag

/// Shows `node` instead of the holder's child with that tag, if there is one.
template <class T>
T* replaceChild(engine::Node& holder, int tag, T* node, const Place& where = centered())
{
    holder.removeChildByTag(tag);
    return place(holder, node, where.tagged(tag));
}

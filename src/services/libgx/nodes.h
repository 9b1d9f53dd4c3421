#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

#include <string>

// The game's small additions to the engine's nodes. What they create is anchored at its centre.
namespace libgx {

engine::Sprite* createRectangle(engine::Size size, engine::Rgba color);
engine::Sprite* createRectangle(engine::Size size, engine::Rgb color, int opacity = engine::Opaque);

/// An empty node that has a size.
engine::Node* createPlaceHolder(engine::Size size);

/// In the system's font.
engine::Label* createTextLabel(const std::string& text, int pointSize, engine::Rgb color);
engine::Label* createTextLabel(const std::string& text, int pointSize, engine::Rgb color,
                               engine::Vec2 shadowOffset, engine::Rgba shadowColor);
engine::Label* createTextLabel(const std::string& fontFile, const std::string& text, int pointSize,
                               engine::Rgb color);
engine::Label* createTextLabel(const std::string& fontFile, const std::string& text, int pointSize,
                               engine::Rgb color, engine::Vec2 shadowOffset, engine::Rgba shadowColor);

/// A new sprite of the sprite's texture and rectangle alone; placement and tint are not copied. A trimmed
/// picture loses its margins, so a picture that is cloned is kept whole in its sheet.
engine::Sprite* makeCloneSprite(const engine::Sprite* sprite);

/// The new node takes over the old one's parent, position, anchor, scale and rotation, but not its z order or
/// tag. It is placed before it joins the parent.
void replaceNode(engine::Node* oldNode, engine::Node* newNode);
/// The new node takes over the parent alone.
void replaceNodeSimple(engine::Node* oldNode, engine::Node* newNode);

/// An opacity outside 0 to 255 is clamped, not cut to its low 8 bits: a fade whose curve overshoots to 256
/// would otherwise turn a whole tree invisible for a frame.
void setOpacityRecursively(engine::Node* node, int opacity);

/// Whether a world point lies within the content size, counted from the node's origin with the edges
/// included. The size is neither scaled nor turned.
bool containsPoint(const engine::Node* node, float x, float y);

/// Board points and engine vectors are one type; these mark where one becomes the other.
constexpr engine::Vec2 toVec2(libp::Point<float> point)
{
    return point;
}

constexpr libp::Point<float> toFloatPoint(engine::Vec2 vector)
{
    return vector;
}

} // namespace libgx

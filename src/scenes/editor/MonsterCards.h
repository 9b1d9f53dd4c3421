#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// The pictures on the cells of the monster panel, each with the monster's level and the supply it takes.
namespace monster_card {

constexpr engine::Size CardSize{160, 160};
/// Of a monster's picture on its card, and under the finger.
constexpr float PictureScale = 0.7F;

/// With its price.
engine::Node* createOffer(int kind);
/// With the name of the planet that brings it into the shop.
engine::Node* createLockedOffer(int kind, int planet);
/// With a strip at its foot that sells the monster.
engine::Node* createStored(int kind, int level);

/// The point counts from the card's lower left corner.
constexpr bool isOnSellStrip(engine::Vec2 point)
{
    return point.x > 37 && point.x < 127 && point.y > 17 && point.y < 37;
}

} // namespace monster_card

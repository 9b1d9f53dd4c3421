#pragma once

#include "game/map/CharacterInfo.h"
#include "game/map/ItemInfo.h"

/// A path piece on an edge, or a bridge on a tile's centre.
struct PlacedPath {
    int key = 0;
    libp::Point<float> pos;
    /// A horizontal bridge covers its tile's upper and lower edges.
    libp::Orientation ori = libp::Orientation::Horizontal;
};

struct PlacedItem {
    int key = 0;
    int dur = 0;
    ItemType type = ItemType::Star;
    libp::Point<float> pos;
};

struct PlacedChar {
    /// The `MonsterKind`; `MonsterKind::None` for the player.
    int monster_type() const { return monsterKind(type); }

    int key = 0;
    /// The monster's slot in the local user's roster.
    int index = CharacterInfo::NoRosterIndex;
    CharacterType type = CharacterType::Player;
    libp::Point<float> pos;
    libp::QuadDirection dir = libp::QuadDirection::Right;
};

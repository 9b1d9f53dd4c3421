#pragma once

#include "foundation/geometry/QuadDirection.h"
#include "game/map/CharacterType.h"

/// The player or a monster as a map gives it.
struct CharacterInfo {
    static constexpr int NoRosterIndex = -1;

    constexpr CharacterInfo() = default;
    constexpr CharacterInfo(CharacterType type, libp::QuadDirection dir, int index)
        : type(type), dir(dir), index(index)
    {
    }

    /// The `MonsterKind`; `MonsterKind::None` for the player.
    constexpr int monster_type() const { return monsterKind(type); }

    CharacterType type = CharacterType::Player;
    /// The heading at the start.
    libp::QuadDirection dir = libp::QuadDirection::Right;
    /// The monster's slot in its owner's roster.
    int index = NoRosterIndex;
};

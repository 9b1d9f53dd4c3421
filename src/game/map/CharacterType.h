#pragma once

#include "game/rules/MonsterKind.h"

enum class CharacterType : int {
    Player = 256,
    /// The first of the monsters; see `monsterType`.
    Monster = 512,
};

constexpr int operator&(CharacterType a, CharacterType b)
{
    return static_cast<int>(a) & static_cast<int>(b);
}

constexpr int operator|(CharacterType a, CharacterType b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}

/// The character type of a `MonsterKind`.
constexpr CharacterType monsterType(int kind)
{
    return static_cast<CharacterType>(static_cast<int>(CharacterType::Monster) + kind);
}

/// The `MonsterKind` of a character type; `MonsterKind::None` for the player.
constexpr int monsterKind(CharacterType type)
{
    if (type == CharacterType::Player)
        return MonsterKind::None;
    // Unsigned, because a map may hold any number as a type.
    return static_cast<int>(static_cast<unsigned>(type) - static_cast<unsigned>(CharacterType::Monster));
}

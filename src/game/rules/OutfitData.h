#pragma once

#include "foundation/geometry/PercentBase.h"
#include "game/map/CharacterType.h"
#include "game/rules/OutfitAttribute.h"

/// The numbers of the outfits. Those between `Starter` and `Elite` each resist one kind of monster.
namespace Outfit {

/// Owned from the start, and the only one upgraded for gold.
constexpr int Starter = 0;
constexpr int Elite = 10;
constexpr int Veteran = 11;
/// The only one that revives its wearer.
constexpr int Legend = 12;

constexpr int Count = 13;

/// The level of an outfit that has not been bought.
constexpr int NotOwned = -1;

} // namespace Outfit

/// What one outfit grants at one level; made by `AppConst::MakeOutfitData`.
struct OutfitData {
    constexpr OutfitData() = default;
    /// Mind the order: the level comes first.
    constexpr OutfitData(int level, int outfit, int hit_point, OutfitAttribute attribute1,
                         OutfitAttribute attribute2, bool revival)
        : outfit(outfit), level(level), hit_point(hit_point), attribute1(attribute1), attribute2(attribute2),
          revival(revival)
    {
    }

    /// The share of that character's damage which reaches the player.
    libp::PercentBase<int, float, 100> damage_ratio(CharacterType type) const;

    bool operator==(const OutfitData&) const = default;

    int outfit = Outfit::Starter;
    int level = 0;
    /// The player's full life.
    int hit_point = 0;
    /// A resistance, if any.
    OutfitAttribute attribute1;
    /// The bonus on stolen gems, if any.
    OutfitAttribute attribute2;
    /// Whether the wearer is revived once in each attempt.
    bool revival = false;
};

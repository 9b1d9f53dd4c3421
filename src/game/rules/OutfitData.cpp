/*
 * Works out which share of a character's damage an outfit lets through.
 */
#include "game/rules/OutfitData.h"

#include <initializer_list>

libp::PercentBase<int, float, 100> OutfitData::damage_ratio(CharacterType type) const
{
    using Percent = libp::PercentBase<int, float, 100>;
    constexpr int Whole = 100;

    if (type >= CharacterType::Monster) {
        for (const OutfitAttribute& attribute : {attribute1, attribute2}) {
            // The first match decides and values are not added up: 20 lets 80 percent through.
            if (attribute.type == resistanceAgainst(monsterKind(type)))
                return Percent(Whole - attribute.value);
        }
    }
    return Percent(Whole);
}

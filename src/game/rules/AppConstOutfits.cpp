/*
 * Works out what an outfit does at a level, what it costs and how much gold it adds. Outfits fall
 * into three groups, told apart by their number: the starter, those that resist one kind of
 * monster, and the premium ones from `Outfit::Elite` on. The first two follow formulas, while the
 * premium ones start from a table row that also holds their prices. The gold bonus is taken from
 * the finished outfit data, so a change to the attributes changes rewards too.
 */
#include "game/rules/AppConst.h"
#include "game/rules/BalanceTables.h"

namespace {

/// The monster that each outfit after the starter resists.
constexpr std::array ResistedKinds{MonsterKind::Walker,   MonsterKind::Lurker,   MonsterKind::Beamer,
                                   MonsterKind::Sprinter, MonsterKind::Turner,   MonsterKind::Freezer,
                                   MonsterKind::Charger,  MonsterKind::Launcher, MonsterKind::Hopper};

// The hit points and the resistance are those of level 0; `upgradePrice` is the same for each
// upgrade.
struct PremiumOutfit {
    int hitPoints;
    int resistance;
    int gemBonusPerLevel;
    bool revival;
    int price;
    int upgradePrice;
};

/// From `Outfit::Elite` on.
constexpr std::array<PremiumOutfit, 3> PremiumOutfits{{
    {.hitPoints = 300,
     .resistance = 20,
     .gemBonusPerLevel = 20,
     .revival = false,
     .price = 900,
     .upgradePrice = 300},
    {.hitPoints = 300,
     .resistance = 10,
     .gemBonusPerLevel = 10,
     .revival = false,
     .price = 700,
     .upgradePrice = 200},
    {.hitPoints = 400,
     .resistance = 30,
     .gemBonusPerLevel = 20,
     .revival = true,
     .price = 2000,
     .upgradePrice = 750},
}};

OutfitData makeResistingOutfit(int outfit, int level)
{
    // The starter has no entry, hence the 1 taken off. A negative outfit also ends up here and
    // makes `at` throw `std::out_of_range`.
    const int kind = ResistedKinds.at(static_cast<std::size_t>(outfit) - 1);
    // One percentage serves both attributes: level 2 gives 30% resistance, a 30% gem bonus and 260
    // hit points.
    const int percent = 10 + 10 * level;
    return {level,
            outfit,
            200 + 30 * level,
            {resistanceAgainst(kind), percent},
            {OutfitAttributeType::GemStealBonus, percent},
            false};
}

OutfitData makePremiumOutfit(int outfit, int level)
{
    const PremiumOutfit base = balance::lookUp(
        PremiumOutfits, outfit, "AppConst::MakeOutfitData() index is out of bound.", Outfit::Elite);
    const OutfitAttribute resistance(OutfitAttributeType::AllResistance, base.resistance + 10 * level);
    // Level 0 already earns one share: with 20 per level, level 0 gives 20 and level 4 gives 100.
    const OutfitAttribute gemBonus(OutfitAttributeType::GemStealBonus, base.gemBonusPerLevel * (level + 1));
    return {level, outfit, base.hitPoints + 50 * level, resistance, gemBonus, base.revival};
}

} // namespace

OutfitData AppConst::MakeOutfitData(int outfit, int level)
{
    // The data returned for an outfit not owned says level 0 as well, so the caller cannot tell
    // the two apart by it.
    if (level == Outfit::NotOwned)
        level = 0;
    if (outfit == Outfit::Starter)
        return {level, outfit, 140 + 20 * level, {}, {}, false};
    return outfit < Outfit::Elite ? makeResistingOutfit(outfit, level) : makePremiumOutfit(outfit, level);
}

const std::array<int, Outfit::Count>& AppConst::ListOutfitValid()
{
    static constexpr std::array Order{0, 1, 5, 4, 3, 6, 2, 7, 8, 9, 11, 10, 12};
    return Order;
}

int AppConst::CostOutfitUpgrade(int outfit, int level)
{
    if (outfit == Outfit::Starter)
        return std::array{0, 10'000, 20'000, 40'000, 80'000, 160'000}.at(static_cast<std::size_t>(level));
    if (outfit > Outfit::Starter && outfit < Outfit::Elite)
        return level == 0 ? 200 : 50;

    const PremiumOutfit premium = balance::lookUp(
        PremiumOutfits, outfit, "AppConst::CostOutfitUpgrade() index is out of range.", Outfit::Elite);
    return level == 0 ? premium.price : premium.upgradePrice;
}

int AppConst::ValueOutfitBonus(int outfit, int level, int gold)
{
    // Taken in 64 bits because a large amount of gold times the percentage would overflow an int.
    // Fractions are dropped: 30% of 1,251 is 375.
    const long long percent = MakeOutfitData(outfit, level).attribute2.value;
    return static_cast<int>(percent * gold / 100);
}

#pragma once

#include "foundation/text/constant_string.h"
#include "game/rules/MonsterKind.h"
#include "game/rules/OutfitData.h"
#include "game/rules/StartingItem.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The balance of the game, shared by client and server: every price, reward, duration and limit. The
/// functions are pure and throw for an argument outside their table. Durations are in milliseconds, and an
/// upgrade is priced by the level that it starts from.
class AppConst {
public:
    AppConst() = delete;

    /// Planets (or "categories") and their levels count from 0, leagues and stars from 1.
    static constexpr int PlanetCount = 9;
    static constexpr int FirstPlanet = 0;
    static constexpr int LevelsPerPlanet = 10;
    static constexpr int LowestLeague = 1;
    static constexpr int HighestLeague = 15;
    static constexpr int MaxStars = 3;
    static constexpr int MaxMonsterLevel = 29;
    static constexpr int MaxMineLevel = 29;
    static constexpr int MaxOutfitLevel = 4;
    /// What a new player's tank holds, and the largest tank.
    static constexpr int StartingFuel = 7;
    static constexpr int LargestTank = 99;
    /// Gold, rubies and starting items stay within 0 and this, low enough that any reward can be added.
    static constexpr int MaxBalance = 999'999'999;
    /// Keeps the arithmetic of `ValueTrophyChanged` far from overflow.
    static constexpr int MaxTrophies = 999'999;
    /// The monster supply grows in steps from a new player's to the maximum.
    static constexpr int StartingSupply = 8;
    static constexpr int SupplyStep = 4;
    static constexpr int MaxSupply = 40;

    // Outfits

    /// `Outfit::NotOwned` counts as level 0.
    static OutfitData MakeOutfitData(int outfit, int level);
    /// In the order of display.
    static const std::array<int, Outfit::Count>& ListOutfitValid();
    /// Gold for `Outfit::Starter`, otherwise rubies; level 0 is the purchase.
    static int CostOutfitUpgrade(int outfit, int level);
    /// The gold that the outfit adds to a clear's reward.
    static int ValueOutfitBonus(int outfit, int level, int gold);

    // The store

    /// US cents; pack 0 is the free one.
    static int CostRuby(int pack);
    /// The price as the Korean store shows it.
    static std::string CostRubyKo(int pack);
    /// The rubies in a pack, its bonus included.
    static int ValueRubyRetain(int pack);
    static int ValueRubyRetainBonus(int pack);
    static int ValueGoldRetainBonus(int pack);
    /// Rubies.
    static int CostFuel(int pack);
    /// Rubies; a larger tank costs more to fill.
    static int CostFullTank(int fuelMax);
    static int CostUnlimitedFuel(int pack);
    /// {duration, extra time}.
    static std::array<long long, 2> TimeUFuelDuration(int pack);
    static int CostShield(int pack);
    static long long TimeShieldDuration(int pack);
    /// The fuel that comes back in this time.
    static int ValueFuelCharged(long long ms);
    static long long TimeFuelCharged(int fuel);
    /// Rubies.
    static int CostStartingItem(int item);
    /// How many one purchase adds.
    static int ValueStartingItemAdd(int item);
    /// Gold.
    static int CostPlanet(int planet);
    /// The price of passing on to another opponent.
    static int CostSkip(int league);
    /// {gold, rubies} for raising a monster supply of `cap` by one step; one of the two is 0.
    static std::array<int, 2> CostSupplyExtend(int cap);
    /// The planet that must be reached before a supply of `cap` can be extended.
    static int PlanetForSupplyExtend(int cap);
    /// What a cap that was counted in threes becomes; any multiple of `SupplyStep` stays.
    static int ValueSupplyConverted(int cap);
    /// Rubies to finish a running upgrade.
    static int CostFinishUpgrade(long long remainingMs);
    static std::array<int, 3> ValueSpecialOffer();
    /// The prizes of the ruby roulette.
    static std::array<int, 4> ValueRewardRuby();
    /// The chance of each prize or a smaller one.
    static std::array<int, 4> ValueRewardRubyRetainPercentage();

    // The mine; `kind` is a `MineKind`

    static int LimitMineUpgrade(int planetLevel);
    /// Gold to start the upgrade or, with `ruby`, rubies to finish it at once.
    static int CostMineUpgrade(int kind, int level, bool ruby);
    static long long TimeMineUpgrade(int kind, int level);
    /// What one more level adds; 0 for level -1.
    static int ValueMineUpgrade(int kind, int level);
    static int ValueMineCapacity(int level);
    /// The gold mined in this time, whatever the capacity.
    static long long ValueMineCharged(int level, long long ms);
    static long long TimeMineCharged(int level, int gold);
    /// The gold for the skulls of `count` invaders.
    static int ValueDeadStockGold(int level, int count);

    // Monsters; `kind` is a `MonsterKind`

    /// Gold to start the upgrade or, with `ruby`, rubies to finish it at once. A `fixed` upgrade takes a
    /// day and is finished for one ruby.
    static int CostMonsterUpgrade(int kind, int level, bool ruby, bool fixed);
    static long long TimeMonsterUpgrade(int kind, int level, bool fixed);
    /// Gold.
    static int CostMonsterNew(int kind);
    static int ValueMonsterSell(int kind, int level);
    /// The supply that the monster takes up; 0 for `MonsterKind::None`.
    static int ValueMonsterSupply(int kind, int level);
    static int ValueMonsterDamage(int kind, int level);
    /// The level of the monsters in level `index` of a planet.
    static int ValueMonsterLevel(int category, int index, int kind);
    /// Which of its three looks a monster has.
    static int ValueSpriteIndex(int kind, int level);
    /// In the order of the shop.
    static const std::array<int, 9>& ListMonsterOrder();

    // Rewards

    /// The gold for clearing a level with three stars.
    static int ValueRewardSingle(int category, int level);
    /// The gold at stake in the invasion tutorial.
    static int ValueRewardTutorialEx();
    /// The share of a reward that one, two and three stars earn.
    static std::array<float, MaxStars> ValueRewardRatio();
    static int ValueRewardFinal(int value, int star);
    /// The inverse of `ValueRewardFinal`.
    static int ValueRewardOrigin(int value, int star);
    /// What a defender who is left with `value` had before the invasion.
    static int ValueGoldBeforeStolen(int value, int star);
    /// Throws unless `lifeMax` is positive.
    static int ValueStarFromLife(int life, int lifeMax);
    static int ValueRewardQuest(int quest);

    struct PromotionReward {
        int gold = 0;
        int rubies = 0;
        int blades = 0;
        int shields = 0;
    };

    /// What a promotion code of this type gives; nothing for a type that does not exist.
    static std::optional<PromotionReward> ValuePromotionReward(int type);

    // Leagues

    /// {gold, rubies} at the end of a season.
    static std::array<int, 2> ValueRewardLeague(int league);
    /// The trophies needed to enter a league; the one above the highest has an entry too.
    static int ValueLeagueBoundary(int league);
    /// {gold, rubies, 1}; a `GiftKind` picks the amount.
    static std::array<int, 3> ValueFloatingGift(int league);
    /// The trophies won; more against an opponent who has more.
    static int ValueTrophyChanged(int ownTrophies, int opponentTrophies, int star);
    static int ValueTrophyChangedTutorialEx(int star);

    // Thresholds

    static const std::array<int, 3>& AchievementUnlockStar();
    static const std::array<int, 3>& AchievementUnlockDead();
    static const std::array<int, 3>& AchievementUnlockCubic();
    static const std::array<int, 4>& AchievementUnlockBridge();
    static const std::array<int, PlanetCount>& PlanetStarMaxLevel();
    static const std::array<long long, PlanetCount>& PlanetTimeScoreMax();

    // Names and files

    static const std::array<libp::constant_string<char>, 9>& LocaleList();
    /// The names of the languages of `LocaleList`.
    static const std::array<libp::constant_string<char16_t>, 9>& LocaleDescripionList();
    static libp::constant_string<char> IconMineUpgrade(int kind);
    static libp::constant_string<char> IconStartingItem(int item);
    static std::string IconMonster(int kind, int level);
    static std::string IconLeague(int league);
    /// For `ItemType::Invisible` to `ItemType::Cannon`.
    static const std::array<libp::constant_string<char>, 4>& ItemIconPath();
    static const std::array<int, 4>& ItemIndexRedirection();
    /// The number of each planet's picture.
    static const std::array<int, PlanetCount>& PlanetImage();
    static std::string TextMapTemplate(int first, int second);
    /// The folders of the package, in the order in which they are searched.
    static std::vector<std::string> ResourcePathList();
    static libp::constant_string<char> TextPlatformId();
};

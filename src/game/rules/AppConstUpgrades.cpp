/*
 * Works out what mines and monsters cost, take and yield, from short formulas and small tables.
 * Mine and monster upgrades share the same curves for gold, rubies and time, so a change to one
 * curve moves both. The ruby price is itself derived from the time. A monster's price, resale
 * value, supply and place in the shop go back to one table. Nothing here keeps state: each answer
 * depends on the arguments alone.
 */
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "game/rules/BalanceTables.h"
#include "records/MineKind.h"

#include <algorithm>

using balance::lookUp;
using balance::requireRange;
using libp::MillisPerHour;
using libp::MillisPerMinute;

namespace {

struct Monster {
    int kind;
    int price;
    int supply;
};

// The order of the rows is the order that ListMonsterOrder() hands out. A kind without a row has
// no price, and asking for one throws.
constexpr std::array<Monster, 9> MonstersInShopOrder{{
    {.kind = MonsterKind::Walker, .price = 10'000, .supply = 4},
    {.kind = MonsterKind::Turner, .price = 20'000, .supply = 4},
    {.kind = MonsterKind::Sprinter, .price = 30'000, .supply = 4},
    {.kind = MonsterKind::Beamer, .price = 40'000, .supply = 4},
    {.kind = MonsterKind::Freezer, .price = 50'000, .supply = 5},
    {.kind = MonsterKind::Lurker, .price = 60'000, .supply = 5},
    {.kind = MonsterKind::Charger, .price = 70'000, .supply = 5},
    {.kind = MonsterKind::Launcher, .price = 80'000, .supply = 5},
    {.kind = MonsterKind::Hopper, .price = 90'000, .supply = 5},
}};

Monster findMonster(int kind, const char* failure)
{
    // The kinds have gaps, so the row is searched for, not indexed: Hopper is kind 15 but sits in
    // row 8.
    const auto monster = std::ranges::find(MonstersInShopOrder, kind, &Monster::kind);
    if (monster == MonstersInShopOrder.end())
        throw libp::error(failure);
    return *monster;
}

long long upgradeTime(int level)
{
    constexpr std::array FirstMinutes{1, 3, 10, 30, 60, 90, 120, 150};
    // The table covers levels 0 to 7. Level 8 goes on with 8 - 5 = 3 hours, and each further level
    // adds one. A negative level turns into a huge index, on which at() throws.
    if (level < std::ssize(FirstMinutes))
        return FirstMinutes.at(static_cast<std::size_t>(level)) * MillisPerMinute;
    return (level - 5) * MillisPerHour;
}

int upgradeGold(int level)
{
    // The three slopes meet without a jump: level 8 costs 9 * 3000 = 27,000 and level 9 costs
    // 33,000; level 18 costs 87,000 and level 19 costs 96,000.
    if (level <= 8)
        return (level + 1) * 3000;
    if (level <= 18)
        return (level - 8) * 6000 + 27'000;
    return (level - 18) * 9000 + 87'000;
}

int upgradeRubies(int level)
{
    // One ruby for each full ten minutes: level 8 takes 180 minutes and costs 18. Levels 0 and 1
    // would be free without the lower bound of 1.
    return std::max(static_cast<int>(upgradeTime(level) / (10 * MillisPerMinute)), 1);
}

long long goldPerHour(int speedLevel)
{
    return 250 + 125LL * speedLevel;
}

} // namespace

int AppConst::LimitMineUpgrade(int planetLevel)
{
    constexpr std::array Limits{3, 6, 9, 12, 15, 18, 21, 25, 30};
    return lookUp(Limits, planetLevel, "AppConst::LimitMineUpgrade() index is out of bound.");
}

int AppConst::CostMineUpgrade(int kind, int level, bool ruby)
{
    // The kind is only checked; it has no influence on the price.
    requireRange(kind, 0, MineKind::Count - 1, "AppConst::CostMineUpgrade() index is out of range.");
    return ruby ? upgradeRubies(level) : upgradeGold(level);
}

long long AppConst::TimeMineUpgrade(int /*kind*/, int level)
{
    return upgradeTime(level);
}

int AppConst::ValueMineUpgrade(int kind, int level)
{
    // Tested before the lookup, so level -1 gives 0 whatever the kind.
    if (level == -1)
        return 0;
    return lookUp(std::array{500, 50, 50}, kind, "AppConst::ValueMineUpgrade() index is not valid.");
}

int AppConst::ValueMineCapacity(int level)
{
    return 1000 + 500 * level;
}

long long AppConst::ValueMineCharged(int level, long long ms)
{
    // Multiplying before dividing keeps parts of an hour: 30 minutes at level 2 give 250 gold,
    // half of the hourly 500.
    return ms * goldPerHour(level) / MillisPerHour;
}

long long AppConst::TimeMineCharged(int level, int gold)
{
    // The inverse of ValueMineCharged(), rounded down: 1000 gold at level 0 take 1000 / 250 = 4
    // hours.
    return gold * MillisPerHour / goldPerHour(level);
}

int AppConst::ValueDeadStockGold(int level, int count)
{
    // Level 0 counts as level 1, since the product would otherwise be 0.
    return count * 50 * (level == 0 ? 1 : level);
}

int AppConst::CostMonsterUpgrade(int kind, int level, bool ruby, bool fixed)
{
    requireRange(kind, 0, MonsterKind::Last, "AppConst::CostMonsterUpgrade() index is out of range.");
    // A gold price ignores `fixed`, which only replaces the ruby price.
    if (!ruby)
        return upgradeGold(level);
    return fixed ? 1 : upgradeRubies(level);
}

long long AppConst::TimeMonsterUpgrade(int /*kind*/, int level, bool fixed)
{
    return fixed ? libp::MillisPerDay : upgradeTime(level);
}

int AppConst::CostMonsterNew(int kind)
{
    return findMonster(kind, "AppConst::CostMonsterNew() index is out of range.").price;
}

int AppConst::ValueMonsterSell(int kind, int level)
{
    requireRange(kind, 0, MonsterKind::Last, "AppConst::ValueMonsterSell() index is out of range.");
    // A Walker at level 5 brings 10,000 / 10 + 5000 = 6000. A number in a gap between the kinds
    // passes the range check, but CostMonsterNew() then throws.
    return CostMonsterNew(kind) / 10 + 1000 * level;
}

int AppConst::ValueMonsterSupply(int kind, int /*level*/)
{
    // An empty roster slot uses no supply; findMonster() would throw for it.
    if (kind == MonsterKind::None)
        return 0;
    return findMonster(kind, "AppConst::ValueMonsterSupply() index is out of range.").supply;
}

int AppConst::ValueMonsterDamage(int /*kind*/, int level)
{
    return 30 + 3 * level;
}

int AppConst::ValueMonsterLevel(int category, int index, int /*kind*/)
{
    constexpr std::array<int, PlanetCount> FirstLevels{0, 3, 6, 9, 12, 15, 19, 23, 27};
    // Every third index raises the level by one: index 4 in category 1 gives 3 + 4 / 3 = 4.
    return std::min(FirstLevels.at(static_cast<std::size_t>(category)) + index / 3, MaxMonsterLevel);
}

int AppConst::ValueSpriteIndex(int /*kind*/, int level)
{
    return std::clamp(level / 10, 0, 2);
}

const std::array<int, 9>& AppConst::ListMonsterOrder()
{
    // Static, because the caller receives a reference that must outlive the call.
    static constexpr auto Order = [] {
        std::array<int, MonstersInShopOrder.size()> kinds{};
        std::ranges::transform(MonstersInShopOrder, kinds.begin(), &Monster::kind);
        return kinds;
    }();
    return Order;
}

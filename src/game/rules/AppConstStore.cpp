/*
 * Prices what the store sells and says how much of it the player gets, from rubies and fuel to
 * shields, planets and monster supply. Packs are table rows picked by position, so the order of a
 * table is part of its meaning. Time-based values use whole intervals in integer arithmetic. The
 * functions only compute: taking payment and changing balances is left to the caller.
 */
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "game/rules/BalanceTables.h"

#include <algorithm>

using balance::lookUp;
using balance::requireRange;
using libp::MillisPerDay;

namespace {

struct RubyPack {
    int priceCents;
    const char* priceKorean;
    int rubies;
    int bonus;
};

// The row number is the pack number. `ValuePromotionReward` also counts on packs 1 to 6 being
// these rows, so inserting one in the middle changes what promotion codes give.
constexpr std::array<RubyPack, 7> RubyPacks{{
    {.priceCents = 0, .priceKorean = "무료", .rubies = 5, .bonus = 0},
    {.priceCents = 199, .priceKorean = "₩2,200", .rubies = 100, .bonus = 0},
    {.priceCents = 499, .priceKorean = "₩5,500", .rubies = 250, .bonus = 50},
    {.priceCents = 999, .priceKorean = "₩11,000", .rubies = 500, .bonus = 200},
    {.priceCents = 1999, .priceKorean = "₩22,000", .rubies = 1000, .bonus = 500},
    {.priceCents = 4999, .priceKorean = "₩55,000", .rubies = 2500, .bonus = 1500},
    {.priceCents = 9999, .priceKorean = "₩99,000", .rubies = 5000, .bonus = 3500},
}};

struct SupplyExtension {
    int cap;
    int gold = 0;
    int rubies = 0;
};

// Each row sets one currency and leaves the other at its default of 0: gold up to a cap of 24,
// rubies from 28.
constexpr std::array<SupplyExtension, 8> SupplyExtensions{{
    {.cap = 8, .gold = 10'000},
    {.cap = 12, .gold = 40'000},
    {.cap = 16, .gold = 90'000},
    {.cap = 20, .gold = 160'000},
    {.cap = 24, .gold = 250'000},
    {.cap = 28, .rubies = 500},
    {.cap = 32, .rubies = 1000},
    {.cap = 36, .rubies = 1500},
}};

constexpr long long FuelInterval = 30 * libp::MillisPerMinute;

// Both price functions read through here, so the cents and the Korean price come from the same
// row.
RubyPack pricedRubyPack(int pack)
{
    return lookUp(RubyPacks, pack, "AppConst::CostRuby() index is not valid.");
}

} // namespace

int AppConst::CostRuby(int pack)
{
    return pricedRubyPack(pack).priceCents;
}

std::string AppConst::CostRubyKo(int pack)
{
    return pricedRubyPack(pack).priceKorean;
}

int AppConst::ValueRubyRetain(int pack)
{
    const RubyPack found = lookUp(RubyPacks, pack, "AppConst::ValueRubyRetain() index is out of range.");
    // Pack 3 gives 500 + 200 = 700.
    return found.rubies + found.bonus;
}

int AppConst::ValueRubyRetainBonus(int pack)
{
    return lookUp(RubyPacks, pack, "AppConst::ValueRubyRetainBonus() index is out of range.").bonus;
}

int AppConst::ValueGoldRetainBonus(int pack)
{
    constexpr std::array Bonuses{5000, 20'000, 50'000, 150'000};
    return lookUp(Bonuses, pack, "AppConst::ValueGoldRetainBonus() index is out of range.");
}

int AppConst::CostFuel(int pack)
{
    return lookUp(std::array{0, 15, 200}, pack, "AppConst::CostFuel() index is not valid.");
}

int AppConst::CostFullTank(int fuelMax)
{
    // A tank of 7 costs the 15 of fuel pack 1, and each unit of size beyond that adds 2, so the
    // largest, 99, costs 15 + 184 = 199.
    return CostFuel(1) + 2 * (fuelMax - StartingFuel);
}

int AppConst::CostUnlimitedFuel(int pack)
{
    return lookUp(std::array{499, 999, 1999, 2999}, pack,
                  "AppConst::CostUnlimitedFuel() index is not valid.");
}

std::array<long long, 2> AppConst::TimeUFuelDuration(int pack)
{
    constexpr std::array<std::array<long long, 2>, 4> Durations{{{MillisPerDay, 0},
                                                                 {3 * MillisPerDay, 0},
                                                                 {7 * MillisPerDay, 3 * MillisPerDay},
                                                                 {15 * MillisPerDay, 9 * MillisPerDay}}};
    return lookUp(Durations, pack, "AppConst::TimeUFuelDuration() index is not valid.");
}

int AppConst::CostShield(int pack)
{
    return lookUp(std::array{100, 250}, pack, "AppConst::CostShield() index is not valid.");
}

long long AppConst::TimeShieldDuration(int pack)
{
    return lookUp(std::array{MillisPerDay, 3 * MillisPerDay}, pack,
                  "AppConst::TimeShieldDuration() index is not valid.");
}

int AppConst::ValueFuelCharged(long long ms)
{
    // Negative time, as from a clock set back, counts as none. A started interval gives nothing:
    // 95 minutes return 3 units, and the 5 minutes left over are not reported, so a caller that
    // wants to keep them can subtract `TimeFuelCharged(3)`.
    return static_cast<int>(std::max(ms, 0LL) / FuelInterval);
}

long long AppConst::TimeFuelCharged(int fuel)
{
    return fuel * FuelInterval;
}

int AppConst::CostStartingItem(int item)
{
    // The price does not depend on the item; the check is there to refuse an invalid one.
    requireRange(item, StartingItem::First, StartingItem::Last,
                 "AppConst::CostStartingItem() index is out of range.");
    return 4;
}

int AppConst::ValueStartingItemAdd(int item)
{
    requireRange(item, StartingItem::First, StartingItem::Last,
                 "AppConst::ValueStartingItemAdd() index is out of range.");
    return 1;
}

int AppConst::CostPlanet(int planet)
{
    constexpr std::array Prices{0,       10'000,  20'000,  50'000,  80'000,
                                130'000, 190'000, 260'000, 340'000, 430'000};
    return lookUp(Prices, planet, "AppConst::CostPlanet() index is out of range.");
}

int AppConst::CostSkip(int league)
{
    // From 100 in league 1 to 800 in league 15.
    return 50 + 50 * league;
}

std::array<int, 2> AppConst::CostSupplyExtend(int cap)
{
    // The cap must match a row exactly. One between two steps throws, and so does `MaxSupply`,
    // which cannot be extended.
    const auto extension = std::ranges::find(SupplyExtensions, cap, &SupplyExtension::cap);
    if (extension == SupplyExtensions.end())
        throw libp::error("AppConst::CostSupplyExtend() index is out of range.");
    return {extension->gold, extension->rubies};
}

int AppConst::PlanetForSupplyExtend(int cap)
{
    if (cap == StartingSupply)
        return 0;
    // Caps 12 to 20 need planet 1, and those from 24 on need planet 5.
    return cap <= 20 ? 1 : 5;
}

int AppConst::ValueSupplyConverted(int cap)
{
    // Three old units become one step of four: 9 turns into 12, 15 into 20, and 33 would give 44
    // but is held at 40. Results are multiples of four, so converting twice does no harm. An old
    // cap of 12, 24 or 36 is already such a multiple and stays as it is.
    return cap % SupplyStep == 0 ? cap : std::min(cap / 3 * SupplyStep, MaxSupply);
}

int AppConst::CostFinishUpgrade(long long remainingMs)
{
    // One ruby for each full ten minutes left, plus one, so the price never falls to 0 for an
    // upgrade about to end: 25 minutes cost 3, exactly 10 cost 2, and a whole day costs 145.
    return static_cast<int>(remainingMs / (10 * libp::MillisPerMinute)) + 1;
}

std::array<int, 3> AppConst::ValueSpecialOffer()
{
    return {20'000, 1000, 10};
}

std::array<int, 4> AppConst::ValueRewardRuby()
{
    return {0, 1, 5, 10};
}

std::array<int, 4> AppConst::ValueRewardRubyRetainPercentage()
{
    // Running totals in the order of `ValueRewardRuby`, so the two lists must change together. The
    // single chances are 50, 25, 15 and 10 percent for 0, 1, 5 and 10 rubies; the last total has
    // to stay 100 for every draw to find a prize.
    return {50, 75, 90, 100};
}

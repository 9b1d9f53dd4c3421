/*
 * Pins the values that the AppConst functions return: outfits, store prices, upgrade costs and
 * times, monsters, rewards, leagues, and the names of icons and folders. Most tests sweep a
 * function over an inclusive range of its index and compare the whole list, so changing one table
 * entry fails the list that holds it. Others pick values around a step, a rounding or an overflow.
 * Misuse is checked by the exact error text, or by std::out_of_range where the level or category
 * is what falls outside its table. The functions are called without any setup, so the tests do not
 * depend on each other's order.
 */
#include "game/rules/AppConst.h"

#include "records/MineKind.h"
#include "support/ErrorMatchers.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// An hour in milliseconds. It is a long long so that products such as 10'000 * Hour, which is
// 36,000,000,000, do not overflow an int.
constexpr long long Hour = 3'600'000;

/// The values of a function from `first` to `last`.
template <typename Function>
auto sweep(int first, int last, Function function)
{
    // The element type follows what the function returns, so one helper serves numbers, strings
    // and pairs of prices. Both ends are included: sweep(9, 12, f) calls f four times. An
    // exception from the function passes through.
    std::vector<decltype(function(first))> values;
    for (int i = first; i <= last; ++i)
        values.push_back(function(i));
    return values;
}

TEST(Outfits, GrowWithTheirLevel)
{
    const auto bonus = [](int percent) {
        return OutfitAttribute(OutfitAttributeType::GemStealBonus, percent);
    };
    const auto resistAll = [](int percent) {
        return OutfitAttribute(OutfitAttributeType::AllResistance, percent);
    };

    // The call takes the outfit first and then the level, while OutfitData lists the level first:
    // MakeOutfitData(3, 2) is compared with OutfitData(2, 3, ...). Swapping them would still
    // compile.
    EXPECT_EQ(AppConst::MakeOutfitData(0, Outfit::NotOwned), OutfitData(0, 0, 140, {}, {}, false));
    EXPECT_EQ(AppConst::MakeOutfitData(0, 4).hit_point, 220);
    EXPECT_EQ(AppConst::MakeOutfitData(3, 2),
              OutfitData(2, 3, 260, {OutfitAttributeType{202}, 30}, bonus(30), false));
    EXPECT_EQ(AppConst::MakeOutfitData(10, 2), OutfitData(2, 10, 400, resistAll(40), bonus(60), false));
    EXPECT_EQ(AppConst::MakeOutfitData(11, 2), OutfitData(2, 11, 400, resistAll(30), bonus(30), false));
    // Of the outfits compared whole in this test, 12 is the one with the last flag set.
    EXPECT_EQ(AppConst::MakeOutfitData(12, 1), OutfitData(1, 12, 450, resistAll(40), bonus(40), true));
}

TEST(Outfits, TheGemBonusAddsItsShareOfTheGold)
{
    EXPECT_EQ(AppConst::ValueOutfitBonus(Outfit::Starter, 4, 1000), 0);
    // Outfit 3 at level 2 has a gem bonus of 30 percent: 1005 × 30 / 100 is 301.5, and the
    // fraction is dropped.
    EXPECT_EQ(AppConst::ValueOutfitBonus(3, 2, 1005), 301);
    // The bonus here is the whole amount, 100 percent. Multiplying 50,000,000 by 100 gives
    // 5,000,000,000, which does not fit a 32-bit int, so the calculation needs a wider type.
    EXPECT_EQ(AppConst::ValueOutfitBonus(Outfit::Legend, 4, 50'000'000), 50'000'000);
}

TEST(Outfits, EachMonsterIsResistedByExactlyOneOutfit)
{
    for (const int kind : AppConst::ListMonsterOrder()) {
        std::vector<std::string> icons;
        for (const int outfit : AppConst::ListOutfitValid()) {
            const OutfitData data = AppConst::MakeOutfitData(outfit, 1);
            EXPECT_EQ(data.damage_ratio(CharacterType::Player).value(), 100);
            // Each outfit whose ratio for this monster is not 100 adds its icon, so the
            // single-element match below fails both when no outfit resists the monster and when
            // two do. At level 1 the resistance is 20, which leaves 80 percent of the damage.
            if (data.damage_ratio(monsterType(kind)).value() != 100) {
                EXPECT_EQ(data.damage_ratio(monsterType(kind)).value(), 80);
                icons.emplace_back(data.attribute1.icon());
            }
        }
        EXPECT_THAT(icons, ElementsAre("icon_skill_resist" + std::to_string(kind) + ".png"));
    }
}

TEST(Outfits, OnlyAttributesThatExistHaveTexts)
{
    EXPECT_STREQ(OutfitAttribute(resistanceAgainst(MonsterKind::Hopper), 10).desc(), "resistance");
    EXPECT_STREQ(OutfitAttribute(OutfitAttributeType::GemStealBonus, 10).format(), "%0%%");
    // Kind 3 is missing from ListMonsterOrder(), so its resistance has no text. A default
    // attribute has none either, and callers have to expect a null pointer in both cases.
    EXPECT_EQ(OutfitAttribute(resistanceAgainst(3), 10).desc(), nullptr);
    EXPECT_EQ(OutfitAttribute().format(), nullptr);
}

TEST(Outfits, CostMoreToBuyThanToUpgrade)
{
    // Fixes the level and leaves the outfit open, so that sweep() runs over outfits. Level 0 is
    // the purchase and the higher levels are upgrades: outfit 12 costs 2000 to buy and 750 at
    // level 3.
    const auto atLevel = [](int level) {
        return [level](int outfit) { return AppConst::CostOutfitUpgrade(outfit, level); };
    };
    EXPECT_THAT(sweep(9, 12, atLevel(0)), ElementsAre(200, 900, 700, 2000));
    EXPECT_THAT(sweep(9, 12, atLevel(3)), ElementsAre(50, 300, 200, 750));
    EXPECT_THAT(sweep(0, 1, atLevel(5)), ElementsAre(160'000, 50));
}

TEST(Store, PacksIncludeTheirBonus)
{
    // These amounts already contain the bonus that ValueRubyRetainBonus() reports, so adding it
    // again would count it twice. The last pack gives 8500, of which 3500 are bonus.
    EXPECT_THAT(sweep(0, 6, AppConst::ValueRubyRetain), ElementsAre(5, 100, 300, 700, 1500, 4000, 8500));
    EXPECT_THAT(AppConst::TimeUFuelDuration(3), ElementsAre(1'296'000'000, 777'600'000));
    // The result is a pair of prices in two currencies with one of them zero. The change from the
    // first to the second comes between the caps 24 and 28.
    EXPECT_THAT(AppConst::CostSupplyExtend(24), ElementsAre(250'000, 0));
    EXPECT_THAT(AppConst::CostSupplyExtend(28), ElementsAre(0, 500));
}

TEST(Store, ASupplyCapCountedInThreesBecomesOneInFours)
{
    // A cap that is already a multiple of four stays as it is, so 24 does not become 32 although
    // it is divisible by three as well. Others are turned from threes into fours, 21 / 3 × 4 = 28,
    // and stop at 40: 33 would give 44. Converting a converted cap therefore changes nothing.
    const std::vector<std::pair<int, int>> caps{{21, 28}, {27, 36}, {30, 40}, {33, 40}, {38, 40},
                                                {0, 0},   {8, 8},   {24, 24}, {40, 40}};
    for (const auto& [old, converted] : caps)
        EXPECT_EQ(AppConst::ValueSupplyConverted(old), converted) << old;
}

TEST(Store, FuelComesBackEveryHalfHour)
{
    // A unit takes 1,800,000 ms and only whole ones count: one millisecond short of an hour gives
    // 1 and not 2. Negative time, as from a clock that was set back, gives 0 rather than a
    // negative charge.
    EXPECT_EQ(AppConst::ValueFuelCharged(Hour - 1), 1);
    EXPECT_EQ(AppConst::ValueFuelCharged(Hour), 2);
    EXPECT_EQ(AppConst::ValueFuelCharged(-Hour), 0);
    // 2000 × 1,800,000 ms is 3,600,000,000, beyond a 32-bit int.
    EXPECT_EQ(AppConst::TimeFuelCharged(2000), 1000 * Hour);
}

TEST(Upgrades, GetDearerAndSlowerInSteps)
{
    struct Step {
        int level;
        int gold;
        int rubies;
        long long minutes;
    };
    // The levels lie on both sides of the places where the gold price starts to climb faster: 7 to
    // 8 adds 3000, 8 to 9 adds 6000, and 18 to 19 adds 9000. The ruby price is a tenth of the
    // minutes, 150 giving 15, but at least 1, as level 0 shows.
    for (const Step step : {Step{0, 3000, 1, 1},
                            {7, 24'000, 15, 150},
                            {8, 27'000, 18, 180},
                            {9, 33'000, 24, 240},
                            {18, 87'000, 78, 780},
                            {19, 96'000, 84, 840}}) {
        SCOPED_TRACE(step.level);
        EXPECT_EQ(AppConst::CostMineUpgrade(MineKind::Speed, step.level, false), step.gold);
        EXPECT_EQ(AppConst::CostMineUpgrade(MineKind::Speed, step.level, true), step.rubies);
        EXPECT_EQ(AppConst::TimeMineUpgrade(MineKind::Speed, step.level), step.minutes * 60'000);
        // The third argument chooses rubies over gold. The fourth leaves the gold price alone, but
        // brings the ruby price down to 1 and the time to 24 hours at each of these levels.
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, false, true), step.gold);
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, true, false), step.rubies);
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, true, true), 1);
        EXPECT_EQ(AppConst::TimeMonsterUpgrade(MonsterKind::Walker, step.level, true), 24 * Hour);
    }
}

TEST(Upgrades, TheMineYieldsByItsLevels)
{
    // Level 2 yields 500 an hour, so 10,000 hours give 5,000,000. The intermediate product of the
    // rate and the milliseconds is about 1.8 × 10^13 and needs 64 bits.
    EXPECT_EQ(AppConst::ValueMineCharged(2, 10'000 * Hour), 5'000'000);
    // The inverse of the yield: at level 0 the mine makes 250 an hour, so 1000 takes four hours.
    EXPECT_EQ(AppConst::TimeMineCharged(0, 1000), 4 * Hour);
    // Each of the three dead is worth 50 at level 0 and 100 at level 2.
    EXPECT_EQ(AppConst::ValueDeadStockGold(0, 3), 150);
    EXPECT_EQ(AppConst::ValueDeadStockGold(2, 3), 300);
    // A level of -1 gives 0 even for a kind that does not exist, so the level is looked at before
    // the kind is refused.
    EXPECT_EQ(AppConst::ValueMineUpgrade(7, -1), 0);
}

TEST(Monsters, AreValuedByKindAndLevel)
{
    // This order is not numeric and skips numbers. Other tests line up prices and supplies with it
    // by position, so reordering it changes what those lists mean.
    EXPECT_THAT(AppConst::ListMonsterOrder(), ElementsAre(0, 6, 4, 2, 10, 1, 13, 14, 15));
    EXPECT_EQ(AppConst::ValueMonsterSell(MonsterKind::Hopper, 2), 11'000);
    // No monster takes no supply. Numbers that are not fielded are refused instead.
    EXPECT_EQ(AppConst::ValueMonsterSupply(MonsterKind::None, 0), 0);
    // The category gives a base and the second argument adds to it in steps: category 1 starts at
    // 3 and 5 adds 1, while category 8 starts at 27 and 9 adds 2.
    EXPECT_EQ(AppConst::ValueMonsterLevel(1, 5, 0), 4);
    EXPECT_EQ(AppConst::ValueMonsterLevel(8, 9, 0), 29);
    EXPECT_EQ(AppConst::IconMonster(4, 9), "char_enemy4_0.png");
    EXPECT_EQ(AppConst::IconMonster(4, 19), "char_enemy4_1.png");
    EXPECT_EQ(AppConst::IconMonster(15, 35), "char_enemy15_2.png");
}

TEST(Rewards, FollowTheStars)
{
    // Fixes the amount at 1000 and sweeps over one to three stars.
    const auto of1000 = [](auto function) { return sweep(1, 3, std::bind_front(function, 1000)); };
    EXPECT_THAT(of1000(AppConst::ValueRewardFinal), ElementsAre(100, 500, 1000));
    // The inverse of the line above: it finds the full amount of which 1000 is the star's share,
    // 1000 / 0.1 = 10,000 for one star and 1000 / 0.5 = 2000 for two.
    EXPECT_THAT(of1000(AppConst::ValueRewardOrigin), ElementsAre(10'000, 2000, 1000));
    // The gold held before a theft of 3, 15 or 30 percent left 1000: 1000 / 0.97 is 1030.9, 1000 /
    // 0.85 is 1176.5 and 1000 / 0.7 is 1428.6, each close to the whole number expected.
    EXPECT_THAT(of1000(AppConst::ValueGoldBeforeStolen), ElementsAre(1031, 1176, 1429));
    // Half of 333 is 166.5 and comes out as 167, so this reward is rounded, not cut off as the
    // outfit bonus is.
    EXPECT_EQ(AppConst::ValueRewardFinal(333, 2), 167);
    EXPECT_EQ(AppConst::ValueRewardSingle(8, 9), 7400);

    const auto stars = [](int life) { return AppConst::ValueStarFromLife(life, 100); };
    // The second star begins at 33 percent and the third at 66.
    EXPECT_THAT(sweep(32, 33, stars), ElementsAre(1, 2));
    EXPECT_THAT(sweep(65, 66, stars), ElementsAre(2, 3));
    // The share of life is a whole percentage: 65.5 is still 65.
    EXPECT_EQ(AppConst::ValueStarFromLife(131, 200), 2);
}

TEST(Leagues, PayMoreTheHigherTheyAre)
{
    // The second reward is zero up to league 6 and starts with 20 in league 7.
    EXPECT_THAT(AppConst::ValueRewardLeague(6), ElementsAre(24'000, 0));
    EXPECT_THAT(AppConst::ValueRewardLeague(7), ElementsAre(28'000, 20));
    EXPECT_THAT(AppConst::ValueFloatingGift(3), ElementsAre(4000, 5, 1));
    EXPECT_THAT(AppConst::ValueFloatingGift(8), ElementsAre(6600, 7, 1));
    EXPECT_THAT(AppConst::ValueFloatingGift(15), ElementsAre(10'000, 9, 1));
    // There are 15 leagues but 16 boundaries; the last one closes the top league.
    EXPECT_EQ(AppConst::ValueLeagueBoundary(16), 10'000);
    // Between equals three stars bring 30 trophies. With 1000 against 0 the same three stars bring
    // 3, so the order of the first two arguments matters.
    EXPECT_EQ(AppConst::ValueTrophyChanged(1000, 1000, 3), 30);
    EXPECT_EQ(AppConst::ValueTrophyChanged(1000, 0, 3), 3);
    EXPECT_THAT(sweep(12, 13, AppConst::IconLeague), ElementsAre("rank_diamond3.png", "rank_master1.png"));
}

TEST(AppConst, NamesTheFunctionThatWasMisused)
{
    // Some texts name another function than the one called. ValueMonsterSell(3, 0), for example,
    // passes its own range check and is then refused by the price list of CostMonsterNew(). The
    // texts are compared in full, so rewording one in AppConst means changing it here too.
    const std::pair<std::function<void()>, std::string> cases[]{
        {[] { AppConst::MakeOutfitData(13, 0); }, "MakeOutfitData() index is out of bound."},
        {[] { AppConst::CostOutfitUpgrade(-1, 0); }, "CostOutfitUpgrade() index is out of range."},
        {[] { AppConst::CostRubyKo(-1); }, "CostRuby() index is not valid."},
        {[] { AppConst::CostSupplyExtend(10); }, "CostSupplyExtend() index is out of range."},
        {[] { AppConst::CostStartingItem(0); }, "CostStartingItem() index is out of range."},
        {[] { AppConst::IconStartingItem(5); }, "IconStartingItem() index is not valid."},
        {[] { AppConst::CostMineUpgrade(3, 0, false); }, "CostMineUpgrade() index is out of range."},
        {[] { AppConst::ValueMonsterSell(3, 0); }, "CostMonsterNew() index is out of range."},
        {[] { AppConst::ValueMonsterSell(36, 0); }, "ValueMonsterSell() index is out of range."},
        {[] { AppConst::ValueRewardSingle(9, 10); }, "ValueRewardSingle() category is out of range."},
        {[] { AppConst::ValueGoldBeforeStolen(1, 0); }, "ValueRewardBefore() star is out of range."},
        {[] { AppConst::ValueFloatingGift(16); }, "ValueLeagueBoundary() league is out of range."},
        {[] { AppConst::ValueStarFromLife(0, 0); }, "ValueStarFromLife() lifeMax is not positive."},
    };
    for (const auto& [misuse, text] : cases)
        EXPECT_THAT(misuse, FailsWith("AppConst::" + text));

    // These arguments fail with std::out_of_range and are checked by type alone, without a text.
    // An outfit of -1 takes this way, while 13, one past the last, gets the message above.
    EXPECT_THROW(AppConst::MakeOutfitData(-1, 0), std::out_of_range);
    EXPECT_THROW(AppConst::CostOutfitUpgrade(0, 6), std::out_of_range);
    EXPECT_THROW(AppConst::TimeMineUpgrade(0, -1), std::out_of_range);
}

/// The texts of a table of names.
template <typename Char, std::size_t Size>
std::vector<std::basic_string<Char>> texts(const std::array<libp::constant_string<Char>, Size>& names)
{
    // Each string is built from the pointer and the length, so the comparison covers exactly the
    // characters that the name says it has.
    std::vector<std::basic_string<Char>> result;
    for (const auto& name : names)
        result.emplace_back(name.get(), static_cast<std::size_t>(name.length()));
    return result;
}

std::string text(libp::constant_string<char> name)
{
    return {name.get(), static_cast<std::size_t>(name.length())};
}

TEST(Outfits, PriceEveryLevelOfTheStarterInGold)
{
    // Here the outfit is bound and the sweep runs over the levels. Level 0 is free, and from level
    // 1 each price is double the one before.
    EXPECT_THAT(sweep(0, 5, std::bind_front(AppConst::CostOutfitUpgrade, Outfit::Starter)),
                ElementsAre(0, 10'000, 20'000, 40'000, 80'000, 160'000));
    EXPECT_THROW(AppConst::CostOutfitUpgrade(Outfit::Starter, -1), std::out_of_range);
}

TEST(Outfits, ResistOnlyTheMonsterThatTheyAreMadeFor)
{
    const OutfitData walkerProof = AppConst::MakeOutfitData(1, 0);
    EXPECT_EQ(walkerProof.damage_ratio(monsterType(MonsterKind::Walker)).value(), 90);
    EXPECT_EQ(walkerProof.damage_ratio(monsterType(MonsterKind::Lurker)).value(), 100);
    // A type that is no monster matches no resistance and keeps the full 100 percent.
    EXPECT_EQ(walkerProof.damage_ratio(CharacterType::Player).value(), 100);

    // A resistance counts in either place, the first one before the second.
    const OutfitData second(0, 1, 200, {}, {resistanceAgainst(MonsterKind::Hopper), 25}, false);
    EXPECT_EQ(second.damage_ratio(monsterType(MonsterKind::Hopper)).value(), 75);
    // The two resistances are neither added up nor is the last one taken: 40 in the first place
    // leaves 60 percent, where 25 alone would leave 75 and both together 35.
    const OutfitData both(0, 1, 200, {resistanceAgainst(MonsterKind::Hopper), 40},
                          {resistanceAgainst(MonsterKind::Hopper), 25}, false);
    EXPECT_EQ(both.damage_ratio(monsterType(MonsterKind::Hopper)).value(), 60);

    // These outfits resist all monsters through an attribute of its own, which damage_ratio() does
    // not take into account. Code that wants that protection has to get it elsewhere.
    for (const int outfit : {10, 11, 12})
        for (const int kind : AppConst::ListMonsterOrder())
            EXPECT_EQ(AppConst::MakeOutfitData(outfit, 3).damage_ratio(monsterType(kind)).value(), 100);
}

TEST(Outfits, ShowEachAttributeWithItsOwnTextAndIcon)
{
    struct Shown {
        int type;
        const char* desc;
        const char* icon;
    };
    // A resistance type is 200 plus the number of the monster, and its icon ends in the same
    // number: type 213 belongs to monster 13. All of them share one description.
    for (const Shown shown : {Shown{100, "gem_steal_bonus", "icon_skill_gem.png"},
                              {101, "all_resistance", "icon_skill_resist_all.png"},
                              {200, "resistance", "icon_skill_resist0.png"},
                              {201, "resistance", "icon_skill_resist1.png"},
                              {202, "resistance", "icon_skill_resist2.png"},
                              {204, "resistance", "icon_skill_resist4.png"},
                              {206, "resistance", "icon_skill_resist6.png"},
                              {210, "resistance", "icon_skill_resist10.png"},
                              {213, "resistance", "icon_skill_resist13.png"},
                              {214, "resistance", "icon_skill_resist14.png"},
                              {215, "resistance", "icon_skill_resist15.png"}}) {
        SCOPED_TRACE(shown.type);
        const OutfitAttribute attribute(OutfitAttributeType{shown.type}, 10);
        EXPECT_STREQ(attribute.desc(), shown.desc);
        EXPECT_STREQ(attribute.icon(), shown.icon);
        EXPECT_STREQ(attribute.format(), "%0%%");
    }
    // The gaps and edges of the numbering: the default type, one past the general attributes, one
    // below and one above the resistances, and 203 for a monster that is not fielded. All three
    // texts are null for these.
    for (const int type : {0, 102, 199, 203, 216}) {
        SCOPED_TRACE(type);
        const OutfitAttribute attribute(OutfitAttributeType{type}, 10);
        EXPECT_EQ(attribute.desc(), nullptr);
        EXPECT_EQ(attribute.icon(), nullptr);
        EXPECT_EQ(attribute.format(), nullptr);
    }
}

TEST(Store, HoldsEveryPriceAmountAndTime)
{
    EXPECT_THAT(sweep(0, 6, AppConst::CostRuby), ElementsAre(0, 199, 499, 999, 1999, 4999, 9999));
    EXPECT_THAT(sweep(0, 6, AppConst::CostRubyKo),
                ElementsAre("무료", "₩2,200", "₩5,500", "₩11,000", "₩22,000", "₩55,000", "₩99,000"));
    // The part of each pack that is bonus. Taken off the totals, it leaves base amounts of 5, 100,
    // 250, 500, 1000, 2500 and 5000.
    EXPECT_THAT(sweep(0, 6, AppConst::ValueRubyRetainBonus), ElementsAre(0, 0, 50, 200, 500, 1500, 3500));
    EXPECT_THAT(sweep(0, 3, AppConst::ValueGoldRetainBonus), ElementsAre(5000, 20'000, 50'000, 150'000));
    EXPECT_THAT(sweep(0, 2, AppConst::CostFuel), ElementsAre(0, 15, 200));
    EXPECT_THAT(sweep(0, 3, AppConst::CostUnlimitedFuel), ElementsAre(499, 999, 1999, 2999));
    // The packs have the same indexes here as in CostUnlimitedFuel(), so the two tables must grow
    // together. The second time is zero for the first two packs.
    EXPECT_THAT(sweep(0, 3, AppConst::TimeUFuelDuration),
                ElementsAre(ElementsAre(24 * Hour, 0), ElementsAre(72 * Hour, 0),
                            ElementsAre(168 * Hour, 72 * Hour), ElementsAre(360 * Hour, 216 * Hour)));
    EXPECT_THAT(sweep(0, 1, AppConst::CostShield), ElementsAre(100, 250));
    EXPECT_THAT(sweep(0, 1, AppConst::TimeShieldDuration), ElementsAre(24 * Hour, 72 * Hour));
    EXPECT_EQ(AppConst::TimeFuelCharged(3), 5'400'000);
    EXPECT_THAT(sweep(1, 4, AppConst::CostStartingItem), ElementsAre(4, 4, 4, 4));
    EXPECT_THAT(sweep(1, 4, AppConst::ValueStartingItemAdd), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(sweep(0, 9, AppConst::CostPlanet),
                ElementsAre(0, 10'000, 20'000, 50'000, 80'000, 130'000, 190'000, 260'000, 340'000, 430'000));
    EXPECT_THAT(sweep(0, 4, AppConst::CostSkip), ElementsAre(50, 100, 150, 200, 250));
    EXPECT_THAT(AppConst::ValueSpecialOffer(), ElementsAre(20'000, 1000, 10));
    EXPECT_THAT(AppConst::ValueRewardRuby(), ElementsAre(0, 1, 5, 10));
    EXPECT_THAT(AppConst::ValueRewardRubyRetainPercentage(), ElementsAre(50, 75, 90, 100));

    std::vector<std::array<int, 2>> extensions;
    // Eight caps from 8 to 36 in fours can be extended. A cap of 40 is the end of the scale and is
    // refused elsewhere.
    for (int cap = 8; cap <= 36; cap += 4)
        extensions.push_back(AppConst::CostSupplyExtend(cap));
    EXPECT_THAT(extensions,
                ElementsAre(ElementsAre(10'000, 0), ElementsAre(40'000, 0), ElementsAre(90'000, 0),
                            ElementsAre(160'000, 0), ElementsAre(250'000, 0), ElementsAre(0, 500),
                            ElementsAre(0, 1000), ElementsAre(0, 1500)));
}

TEST(Upgrades, HoldEveryLimitStepAndTime)
{
    EXPECT_THAT(sweep(0, 8, AppConst::LimitMineUpgrade), ElementsAre(3, 6, 9, 12, 15, 18, 21, 25, 30));
    // Asks for another kind of mine upgrade than the steps test does. At levels 7, 8 and 9 both
    // expect 150, 180 and 240 minutes, so the kind makes no difference there.
    const auto minutes = [](int level) {
        return AppConst::TimeMineUpgrade(MineKind::Capacity, level) / 60'000;
    };
    EXPECT_THAT(sweep(0, 10, minutes), ElementsAre(1, 3, 10, 30, 60, 90, 120, 150, 180, 240, 300));
    // Without the flag a monster takes as long as the mine at the same level: 300 minutes at level
    // 10.
    EXPECT_EQ(AppConst::TimeMonsterUpgrade(MonsterKind::Walker, 10, false), 5 * Hour);
    EXPECT_THROW(AppConst::TimeMonsterUpgrade(MonsterKind::Walker, -1, false), std::out_of_range);
    EXPECT_THROW(AppConst::CostMineUpgrade(MineKind::Capacity, -1, true), std::out_of_range);
    // The kind is refused before the level's table is read.
    EXPECT_ERROR(AppConst::CostMineUpgrade(3, -1, true),
                 "AppConst::CostMineUpgrade() index is out of range.");
    EXPECT_ERROR(AppConst::CostMonsterUpgrade(36, -1, true, false),
                 "AppConst::CostMonsterUpgrade() index is out of range.");
    // Kinds that the game does not field are priced all the same.
    EXPECT_EQ(AppConst::CostMonsterUpgrade(3, 0, false, false), 3000);
    // Level 9 takes 240 minutes, and a tenth of that is the 24 rubies expected here.
    EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Last, 9, true, false), 24);

    EXPECT_THAT(sweep(0, 2, [](int kind) { return AppConst::ValueMineUpgrade(kind, 0); }),
                ElementsAre(500, 50, 50));
    EXPECT_THAT(sweep(0, 2, AppConst::ValueMineCapacity), ElementsAre(1000, 1500, 2000));
    EXPECT_EQ(AppConst::ValueMineCharged(0, Hour), 250);
    // Level 1 yields 375 an hour. One millisecond less gives just under 375, and the unfinished
    // unit is dropped.
    EXPECT_EQ(AppConst::ValueMineCharged(1, Hour - 1), 374);
    // At 500 an hour, a single unit takes 3,600,000 / 500 = 7200 ms.
    EXPECT_EQ(AppConst::TimeMineCharged(2, 1), 7200);
}

TEST(Monsters, HoldEveryPriceSupplyAndLook)
{
    // Collects a value for each fielded monster in list order. Results are widened to long long,
    // so functions with different integer types can share the helper.
    const auto ofEachKind = [](auto function) {
        std::vector<long long> values;
        for (const int kind : AppConst::ListMonsterOrder())
            values.push_back(function(kind));
        return values;
    };
    // The price follows the place in the list and not the number of the monster: number 6 stands
    // second and costs 20,000.
    EXPECT_THAT(ofEachKind(AppConst::CostMonsterNew),
                ElementsAre(10'000, 20'000, 30'000, 40'000, 50'000, 60'000, 70'000, 80'000, 90'000));
    // At level 0 a monster sells for a tenth of its price.
    EXPECT_THAT(ofEachKind([](int kind) { return AppConst::ValueMonsterSell(kind, 0); }),
                ElementsAre(1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000));
    EXPECT_THAT(ofEachKind([](int kind) { return AppConst::ValueMonsterSupply(kind, 7); }),
                ElementsAre(4, 4, 4, 4, 5, 5, 5, 5, 5));
    // Each level adds a tenth of the base damage: 30, then 33, then 36.
    EXPECT_THAT(
        sweep(0, 2, [](int level) { return AppConst::ValueMonsterDamage(MonsterKind::Hopper, level); }),
        ElementsAre(30, 33, 36));
    // The base rises by 3 for each category up to 5 and by 4 after that, so it has to come from a
    // table or a rule with two parts.
    EXPECT_THAT(sweep(0, 8, [](int category) { return AppConst::ValueMonsterLevel(category, 0, 0); }),
                ElementsAre(0, 3, 6, 9, 12, 15, 19, 23, 27));
    EXPECT_EQ(AppConst::ValueMonsterLevel(0, 2, 0), 0);
    EXPECT_THROW(AppConst::ValueMonsterLevel(9, 0, 0), std::out_of_range);
    // The sweep starts at level 8 to show both changes of look: index 1 begins at level 10 and
    // index 2 at level 20.
    EXPECT_THAT(sweep(8, 21, [](int level) { return AppConst::ValueSpriteIndex(0, level); }),
                ElementsAre(0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2));
}

TEST(Rewards, HoldEveryAmountAndThreshold)
{
    EXPECT_EQ(AppConst::ValueRewardSingle(0, 0), 500);
    // The values checked for this function all fit 500 + 750 × category + 100 × level: here 500 +
    // 2250 + 400 = 3150.
    EXPECT_EQ(AppConst::ValueRewardSingle(3, 4), 3150);
    EXPECT_THAT(AppConst::ValueRewardRatio(),
                ElementsAre(testing::FloatEq(0.1F), testing::FloatEq(0.5F), testing::FloatEq(1.0F)));
    // 33.3 is rounded down to 33, which together with the 166.5 that becomes 167 shows rounding to
    // the nearest whole number.
    EXPECT_EQ(AppConst::ValueRewardFinal(333, 1), 33);
    EXPECT_THAT(sweep(0, 2, AppConst::ValueRewardQuest), ElementsAre(50, 100, 200));
    EXPECT_THAT(sweep(1, 3, AppConst::ValueTrophyChangedTutorialEx), ElementsAre(8, 16, 24));
    EXPECT_EQ(AppConst::ValueTrophyChanged(0, 1000, 2), 53);

    // Takes one column out of the results, so that a whole reward table can be compared as one
    // list over the leagues.
    const auto gold = [](auto function) {
        return sweep(1, 15, [function](int league) { return function(league)[0]; });
    };
    const auto rubies = [](auto function) {
        return sweep(1, 15, [function](int league) { return function(league)[1]; });
    };
    EXPECT_THAT(gold(AppConst::ValueRewardLeague),
                ElementsAre(4000, 8000, 12'000, 16'000, 20'000, 24'000, 28'000, 32'000, 36'000, 40'000,
                            44'000, 48'000, 52'000, 56'000, 60'000));
    EXPECT_THAT(rubies(AppConst::ValueRewardLeague),
                ElementsAre(0, 0, 0, 0, 0, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    // The amounts go up by 500 a league except around league 8, which has 6600. A plain formula
    // would not reproduce the list.
    EXPECT_THAT(gold(AppConst::ValueFloatingGift), ElementsAre(3000, 3500, 4000, 4500, 5000, 5500, 6000, 6600,
                                                               7000, 7500, 8000, 8500, 9000, 9500, 10'000));
    EXPECT_THAT(rubies(AppConst::ValueFloatingGift),
                ElementsAre(5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9));
    EXPECT_THAT(sweep(1, 15, [](int league) { return AppConst::ValueFloatingGift(league)[2]; }),
                testing::Each(1));
    // League 1 begins at 0, and each value is where the league of that index begins; index 16 is
    // the upper end of league 15.
    EXPECT_THAT(sweep(1, 16, AppConst::ValueLeagueBoundary),
                ElementsAre(0, 200, 300, 400, 600, 800, 1000, 1300, 1600, 1900, 2300, 2700, 3100, 3600, 4100,
                            10'000));

    EXPECT_THAT(AppConst::AchievementUnlockStar(), ElementsAre(50, 150, 300));
    EXPECT_THAT(AppConst::AchievementUnlockDead(), ElementsAre(10, 100, 1000));
    EXPECT_THAT(AppConst::AchievementUnlockCubic(), ElementsAre(100, 1000, 5000));
    EXPECT_THAT(AppConst::AchievementUnlockBridge(), ElementsAre(10, 100, 500, 1000));
    EXPECT_THAT(AppConst::PlanetStarMaxLevel(), testing::Each(17));
    EXPECT_THAT(AppConst::PlanetTimeScoreMax(),
                ElementsAre(100'000, 110'000, 120'000, 130'000, 140'000, 150'000, 160'000, 170'000, 180'000));
}

TEST(Names, HoldEveryLanguageIconAndFolder)
{
    EXPECT_THAT(texts(AppConst::LocaleList()),
                ElementsAre("en", "fr", "de", "it", "es", "ru", "ja", "ko", "cn"));
    EXPECT_THAT(texts(AppConst::LocaleDescripionList()),
                ElementsAre(u"English", u"Français", u"Deutsch", u"Italian", u"Español", u"Русский",
                            u"日本語", u"한국어", u"中文"));
    // Both calls have to give the same object. The lists are returned by reference to one table,
    // so a caller may keep the reference without copying.
    EXPECT_EQ(&AppConst::LocaleList(), &AppConst::LocaleList());
    EXPECT_EQ(&AppConst::LocaleDescripionList(), &AppConst::LocaleDescripionList());

    EXPECT_THAT(
        sweep(0, 2, [](int kind) { return text(AppConst::IconMineUpgrade(kind)); }),
        ElementsAre("dlg_mine_icon_capacity.png", "dlg_mine_icon_speed.png", "dlg_mine_icon_dead.png"));
    EXPECT_THAT(sweep(1, 4, [](int item) { return text(AppConst::IconStartingItem(item)); }),
                ElementsAre("icon_starting_blade.png", "icon_starting_cannon.png", "icon_starting_cloak.png",
                            "icon_starting_shield.png"));
    EXPECT_THAT(sweep(1, 15, AppConst::IconLeague),
                ElementsAre("rank_bronze1.png", "rank_bronze2.png", "rank_bronze3.png", "rank_silver1.png",
                            "rank_silver2.png", "rank_silver3.png", "rank_gold1.png", "rank_gold2.png",
                            "rank_gold3.png", "rank_diamond1.png", "rank_diamond2.png", "rank_diamond3.png",
                            "rank_master1.png", "rank_master2.png", "rank_master3.png"));
    EXPECT_EQ(AppConst::IconMonster(4, 12), "char_enemy4_1.png");
    EXPECT_EQ(AppConst::IconMonster(15, 25), "char_enemy15_2.png");
    EXPECT_THAT(texts(AppConst::ItemIconPath()), ElementsAre("icon_invisible.png", "icon_invincible.png",
                                                             "icon_shield.png", "icon_cannon.png"));
    // The items are numbered from 1, as in CostStartingItem() and IconStartingItem(), which refuse
    // 0.
    EXPECT_THAT(AppConst::ItemIndexRedirection(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(AppConst::PlanetImage(), ElementsAre(7, 3, 0, 8, 6, 9, 4, 2, 5));
    EXPECT_EQ(AppConst::TextMapTemplate(2, 5), "template_2_5.xml");
    EXPECT_EQ(text(AppConst::TextPlatformId()), "android");

    std::vector<std::string> folders = AppConst::ResourcePathList();
    EXPECT_THAT(folders, ElementsAre("meta", "fonts", "sounds", "maps", "maps/single", "maps/template",
                                     "images", "images/sheets", "images/sheets_set"));
    // The list is handed out as a copy. Clearing it must leave the next caller with all nine
    // folders.
    folders.clear();
    EXPECT_EQ(AppConst::ResourcePathList().size(), 9U);
}

TEST(AppConst, RefusesEachArgumentJustOutsideItsTable)
{
    // One argument of one function with the first and last value that it accepts. The failure text
    // leaves out the "AppConst::" prefix, which the loop puts in front.
    struct Table {
        std::function<void(int)> call;
        int first;
        int last;
        std::string failure;
    };
    // Each lambda varies one argument and holds the others at valid values, so a refusal can come
    // from the varied one alone. Functions with two checked arguments, such as
    // ValueRewardSingle(), have an entry for each.
    const Table tables[]{
        {[](int i) { AppConst::CostOutfitUpgrade(i, 1); }, 0, 12,
         "CostOutfitUpgrade() index is out of range."},
        {[](int i) { AppConst::CostRuby(i); }, 0, 6, "CostRuby() index is not valid."},
        {[](int i) { AppConst::CostRubyKo(i); }, 0, 6, "CostRuby() index is not valid."},
        {[](int i) { AppConst::ValueRubyRetain(i); }, 0, 6, "ValueRubyRetain() index is out of range."},
        {[](int i) { AppConst::ValueRubyRetainBonus(i); }, 0, 6,
         "ValueRubyRetainBonus() index is out of range."},
        {[](int i) { AppConst::ValueGoldRetainBonus(i); }, 0, 3,
         "ValueGoldRetainBonus() index is out of range."},
        {[](int i) { AppConst::CostFuel(i); }, 0, 2, "CostFuel() index is not valid."},
        {[](int i) { AppConst::CostUnlimitedFuel(i); }, 0, 3, "CostUnlimitedFuel() index is not valid."},
        {[](int i) { AppConst::TimeUFuelDuration(i); }, 0, 3, "TimeUFuelDuration() index is not valid."},
        {[](int i) { AppConst::CostShield(i); }, 0, 1, "CostShield() index is not valid."},
        {[](int i) { AppConst::TimeShieldDuration(i); }, 0, 1, "TimeShieldDuration() index is not valid."},
        {[](int i) { AppConst::CostStartingItem(i); }, 1, 4, "CostStartingItem() index is out of range."},
        {[](int i) { AppConst::ValueStartingItemAdd(i); }, 1, 4,
         "ValueStartingItemAdd() index is out of range."},
        {[](int i) { AppConst::CostPlanet(i); }, 0, 9, "CostPlanet() index is out of range."},
        {[](int i) { AppConst::LimitMineUpgrade(i); }, 0, 8, "LimitMineUpgrade() index is out of bound."},
        {[](int i) { AppConst::CostMineUpgrade(i, 0, true); }, 0, 2,
         "CostMineUpgrade() index is out of range."},
        {[](int i) { AppConst::ValueMineUpgrade(i, 0); }, 0, 2, "ValueMineUpgrade() index is not valid."},
        {[](int i) { AppConst::CostMonsterUpgrade(i, 0, true, true); }, 0, 35,
         "CostMonsterUpgrade() index is out of range."},
        {[](int i) { AppConst::ValueRewardSingle(i, 0); }, 0, 8,
         "ValueRewardSingle() category is out of range."},
        {[](int i) { AppConst::ValueRewardSingle(0, i); }, 0, 9,
         "ValueRewardSingle() level is out of range."},
        {[](int i) { AppConst::ValueRewardFinal(1, i); }, 1, 3, "ValueRewardFinal() star is out of range."},
        {[](int i) { AppConst::ValueRewardOrigin(1, i); }, 1, 3, "ValueRewardOrigin() star is out of range."},
        {[](int i) { AppConst::ValueGoldBeforeStolen(1, i); }, 1, 3,
         "ValueRewardBefore() star is out of range."},
        {[](int i) { AppConst::ValueRewardQuest(i); }, 0, 2, "ValueRewardQuest() index is out of range."},
        {[](int i) { AppConst::ValueRewardLeague(i); }, 1, 15, "ValueRewardLeague() index is out of range."},
        {[](int i) { AppConst::ValueLeagueBoundary(i); }, 1, 16,
         "ValueLeagueBoundary() index is out of range."},
        {[](int i) { AppConst::ValueFloatingGift(i); }, 1, 15,
         "ValueLeagueBoundary() league is out of range."},
        {[](int i) { AppConst::ValueTrophyChangedTutorialEx(i); }, 1, 3,
         "ValueTrophyChangedTutorialEx() star is out of range."},
        {[](int i) { AppConst::IconMineUpgrade(i); }, 0, 2, "IconMineUpgrade() index is not valid."},
        {[](int i) { AppConst::IconStartingItem(i); }, 1, 4, "IconStartingItem() index is not valid."},
        {[](int i) { AppConst::IconLeague(i); }, 1, 15, "IconLeague() index is out of range."},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.failure);
        // Four calls for each entry: one step outside either end must fail with the exact text,
        // and both ends themselves must pass. A limit that is off by one in either direction is
        // caught.
        EXPECT_ERROR(table.call(table.first - 1), "AppConst::" + table.failure);
        EXPECT_ERROR(table.call(table.last + 1), "AppConst::" + table.failure);
        EXPECT_NO_THROW(table.call(table.first));
        EXPECT_NO_THROW(table.call(table.last));
    }

    // Only the nine monsters that the game fields have a price and a supply.
    for (const int kind : {-2, 3, 5, 16, 36}) {
        EXPECT_ERROR(AppConst::CostMonsterNew(kind), "AppConst::CostMonsterNew() index is out of range.");
        EXPECT_ERROR(AppConst::ValueMonsterSupply(kind, 0),
                     "AppConst::ValueMonsterSupply() index is out of range.");
    }
    // Within the range of the monster numbers, a number that no monster has is refused by the price list.
    EXPECT_ERROR(AppConst::ValueMonsterSell(-1, 0), "AppConst::ValueMonsterSell() index is out of range.");
    // 35 lies within the range that ValueMonsterSell() accepts, so the error comes from
    // CostMonsterNew(), which it asks for the price.
    EXPECT_ERROR(AppConst::ValueMonsterSell(35, 0), "AppConst::CostMonsterNew() index is out of range.");
    // One cap below the first step, one between two steps and the highest one, which cannot be
    // extended any further.
    for (const int cap : {4, 10, 40})
        EXPECT_ERROR(AppConst::CostSupplyExtend(cap), "AppConst::CostSupplyExtend() index is out of range.");
    EXPECT_ERROR(AppConst::MakeOutfitData(13, 0), "AppConst::MakeOutfitData() index is out of bound.");
}

} // namespace

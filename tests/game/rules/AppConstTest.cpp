#include "game/rules/AppConst.h"

#include "records/MineKind.h"
#include "support/ErrorMatchers.h"

#include <functional>

using testing::ElementsAre;

namespace {

constexpr long long Hour = 3'600'000;

/// The values of a function from `first` to `last`.
template <typename Function>
auto sweep(int first, int last, Function function)
{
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

    EXPECT_EQ(AppConst::MakeOutfitData(0, Outfit::NotOwned), OutfitData(0, 0, 140, {}, {}, false));
    EXPECT_EQ(AppConst::MakeOutfitData(0, 4).hit_point, 220);
    EXPECT_EQ(AppConst::MakeOutfitData(3, 2),
              OutfitData(2, 3, 260, {OutfitAttributeType{202}, 30}, bonus(30), false));
    EXPECT_EQ(AppConst::MakeOutfitData(10, 2), OutfitData(2, 10, 400, resistAll(40), bonus(60), false));
    EXPECT_EQ(AppConst::MakeOutfitData(11, 2), OutfitData(2, 11, 400, resistAll(30), bonus(30), false));
    EXPECT_EQ(AppConst::MakeOutfitData(12, 1), OutfitData(1, 12, 450, resistAll(40), bonus(40), true));
}

TEST(Outfits, TheGemBonusAddsItsShareOfTheGold)
{
    EXPECT_EQ(AppConst::ValueOutfitBonus(Outfit::Starter, 4, 1000), 0);
    EXPECT_EQ(AppConst::ValueOutfitBonus(3, 2, 1005), 301);
    EXPECT_EQ(AppConst::ValueOutfitBonus(Outfit::Legend, 4, 50'000'000), 50'000'000);
}

TEST(Outfits, EachMonsterIsResistedByExactlyOneOutfit)
{
    for (const int kind : AppConst::ListMonsterOrder()) {
        std::vector<std::string> icons;
        for (const int outfit : AppConst::ListOutfitValid()) {
            const OutfitData data = AppConst::MakeOutfitData(outfit, 1);
            EXPECT_EQ(data.damage_ratio(CharacterType::Player).value(), 100);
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
    EXPECT_EQ(OutfitAttribute(resistanceAgainst(3), 10).desc(), nullptr);
    EXPECT_EQ(OutfitAttribute().format(), nullptr);
}

TEST(Outfits, CostMoreToBuyThanToUpgrade)
{
    const auto atLevel = [](int level) {
        return [level](int outfit) { return AppConst::CostOutfitUpgrade(outfit, level); };
    };
    EXPECT_THAT(sweep(9, 12, atLevel(0)), ElementsAre(200, 900, 700, 2000));
    EXPECT_THAT(sweep(9, 12, atLevel(3)), ElementsAre(50, 300, 200, 750));
    EXPECT_THAT(sweep(0, 1, atLevel(5)), ElementsAre(160'000, 50));
}

TEST(Store, PacksIncludeTheirBonus)
{
    EXPECT_THAT(sweep(0, 6, AppConst::ValueRubyRetain), ElementsAre(5, 100, 300, 700, 1500, 4000, 8500));
    EXPECT_THAT(AppConst::TimeUFuelDuration(3), ElementsAre(1'296'000'000, 777'600'000));
    EXPECT_THAT(AppConst::CostSupplyExtend(24), ElementsAre(250'000, 0));
    EXPECT_THAT(AppConst::CostSupplyExtend(28), ElementsAre(0, 500));
}

TEST(Store, ASupplyCapCountedInThreesBecomesOneInFours)
{
    const std::vector<std::pair<int, int>> caps{{21, 28}, {27, 36}, {30, 40}, {33, 40}, {38, 40},
                                                {0, 0},   {8, 8},   {24, 24}, {40, 40}};
    for (const auto& [old, converted] : caps)
        EXPECT_EQ(AppConst::ValueSupplyConverted(old), converted) << old;
}

TEST(Store, FuelComesBackEveryHalfHour)
{
    EXPECT_EQ(AppConst::ValueFuelCharged(Hour - 1), 1);
    EXPECT_EQ(AppConst::ValueFuelCharged(Hour), 2);
    EXPECT_EQ(AppConst::ValueFuelCharged(-Hour), 0);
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
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, false, true), step.gold);
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, true, false), step.rubies);
        EXPECT_EQ(AppConst::CostMonsterUpgrade(MonsterKind::Walker, step.level, true, true), 1);
        EXPECT_EQ(AppConst::TimeMonsterUpgrade(MonsterKind::Walker, step.level, true), 24 * Hour);
    }
}

TEST(Upgrades, TheMineYieldsByItsLevels)
{
    EXPECT_EQ(AppConst::ValueMineCharged(2, 10'000 * Hour), 5'000'000);
    EXPECT_EQ(AppConst::TimeMineCharged(0, 1000), 4 * Hour);
    EXPECT_EQ(AppConst::ValueDeadStockGold(0, 3), 150);
    EXPECT_EQ(AppConst::ValueDeadStockGold(2, 3), 300);
    EXPECT_EQ(AppConst::ValueMineUpgrade(7, -1), 0);
}

TEST(Monsters, AreValuedByKindAndLevel)
{
    EXPECT_THAT(AppConst::ListMonsterOrder(), ElementsAre(0, 6, 4, 2, 10, 1, 13, 14, 15));
    EXPECT_EQ(AppConst::ValueMonsterSell(MonsterKind::Hopper, 2), 11'000);
    EXPECT_EQ(AppConst::ValueMonsterSupply(MonsterKind::None, 0), 0);
    EXPECT_EQ(AppConst::ValueMonsterLevel(1, 5, 0), 4);
    EXPECT_EQ(AppConst::ValueMonsterLevel(8, 9, 0), 29);
    EXPECT_EQ(AppConst::IconMonster(4, 9), "char_enemy4_0.png");
    EXPECT_EQ(AppConst::IconMonster(4, 19), "char_enemy4_1.png");
    EXPECT_EQ(AppConst::IconMonster(15, 35), "char_enemy15_2.png");
}

TEST(Rewards, FollowTheStars)
{
    const auto of1000 = [](auto function) { return sweep(1, 3, std::bind_front(function, 1000)); };
    EXPECT_THAT(of1000(AppConst::ValueRewardFinal), ElementsAre(100, 500, 1000));
    EXPECT_THAT(of1000(AppConst::ValueRewardOrigin), ElementsAre(10'000, 2000, 1000));
    EXPECT_THAT(of1000(AppConst::ValueGoldBeforeStolen), ElementsAre(1031, 1176, 1429));
    EXPECT_EQ(AppConst::ValueRewardFinal(333, 2), 167);
    EXPECT_EQ(AppConst::ValueRewardSingle(8, 9), 7400);

    const auto stars = [](int life) { return AppConst::ValueStarFromLife(life, 100); };
    EXPECT_THAT(sweep(32, 33, stars), ElementsAre(1, 2));
    EXPECT_THAT(sweep(65, 66, stars), ElementsAre(2, 3));
}

TEST(Leagues, PayMoreTheHigherTheyAre)
{
    EXPECT_THAT(AppConst::ValueRewardLeague(6), ElementsAre(24'000, 0));
    EXPECT_THAT(AppConst::ValueRewardLeague(7), ElementsAre(28'000, 20));
    EXPECT_THAT(AppConst::ValueFloatingGift(3), ElementsAre(4000, 5, 1));
    EXPECT_THAT(AppConst::ValueFloatingGift(8), ElementsAre(6600, 7, 1));
    EXPECT_THAT(AppConst::ValueFloatingGift(15), ElementsAre(10'000, 9, 1));
    EXPECT_EQ(AppConst::ValueLeagueBoundary(16), 10'000);
    EXPECT_EQ(AppConst::ValueTrophyChanged(1000, 1000, 3), 30);
    EXPECT_EQ(AppConst::ValueTrophyChanged(1000, 0, 3), 3);
    EXPECT_THAT(sweep(12, 13, AppConst::IconLeague), ElementsAre("rank_diamond3.png", "rank_master1.png"));
}

TEST(AppConst, NamesTheFunctionThatWasMisused)
{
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

    EXPECT_THROW(AppConst::MakeOutfitData(-1, 0), std::out_of_range);
    EXPECT_THROW(AppConst::CostOutfitUpgrade(0, 6), std::out_of_range);
    EXPECT_THROW(AppConst::TimeMineUpgrade(0, -1), std::out_of_range);
}

} // namespace

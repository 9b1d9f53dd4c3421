/*
 * Holds the rewards for clears, invasions, quests, promotion codes and seasons, along with trophy
 * rules and achievement thresholds. Star-dependent gold goes through one table of ratios, which
 * the forward and the inverse calculations share, so they stay in step when it changes. Most other
 * amounts come from a small table or a linear formula.
 */
#include "foundation/numbers/rounding.h"
#include "game/rules/AppConst.h"
#include "game/rules/BalanceTables.h"

#include <algorithm>

using balance::lookUp;
using balance::requireRange;

namespace {

/// The share of a defender's gold that an invasion with three stars takes.
constexpr float StolenShare = 0.3F;

float rewardRatio(int star, const char* failure)
{
    // Stars count from 1, so one star reads the first ratio, and 0 stars are refused rather than
    // paid nothing.
    return lookUp(AppConst::ValueRewardRatio(), star, failure, 1);
}

} // namespace

int AppConst::ValueRewardSingle(int category, int level)
{
    requireRange(category, 0, PlanetCount - 1, "AppConst::ValueRewardSingle() category is out of range.");
    requireRange(level, 0, LevelsPerPlanet - 1, "AppConst::ValueRewardSingle() level is out of range.");
    // Runs from 500 for the first level of planet 0 to 500 + 6000 + 900 = 7400 for the last level
    // of planet 8.
    return 500 + 750 * category + 100 * level;
}

int AppConst::ValueRewardTutorialEx()
{
    return 5000;
}

std::array<float, AppConst::MaxStars> AppConst::ValueRewardRatio()
{
    return {0.1F, 0.5F, 1.0F};
}

int AppConst::ValueRewardFinal(int value, int star)
{
    const float ratio = rewardRatio(star, "AppConst::ValueRewardFinal() star is out of range.");
    return fround(static_cast<float>(value) * ratio);
}

int AppConst::ValueRewardOrigin(int value, int star)
{
    const float ratio = rewardRatio(star, "AppConst::ValueRewardOrigin() star is out of range.");
    // Exact only up to rounding: 505 with one star pays 50 or 51, which leads back to 500 or 510.
    return fround(static_cast<float>(value) / ratio);
}

int AppConst::ValueGoldBeforeStolen(int value, int star)
{
    const float ratio = rewardRatio(star, "AppConst::ValueRewardBefore() star is out of range.");
    // The defender kept 1 - ratio * 0.3 of the gold, so dividing by that share restores it. After
    // three stars 700 came from 1000; after two, 850 did.
    return fround(static_cast<float>(value) / (1 - ratio * StolenShare));
}

int AppConst::ValueStarFromLife(int life, int lifeMax)
{
    // A maximum of zero would divide by zero, so it is refused with the name of the function like any other
    // misuse. The product is taken in 64 bits, so that no life overflows it.
    if (lifeMax <= 0)
        throw libp::error("AppConst::ValueStarFromLife() lifeMax is not positive.");
    // The division drops the fraction before the limits are applied: 2 of 3 lives is 66 and earns
    // three stars, 1 of 3 is 33 and earns two, and anything from 65 up to just under 66 percent
    // still earns two.
    const long long percent = life * 100LL / lifeMax;
    if (percent > 65)
        return 3;
    return percent < 33 ? 1 : 2;
}

int AppConst::ValueRewardQuest(int quest)
{
    return lookUp(std::array{50, 100, 200}, quest, "AppConst::ValueRewardQuest() index is out of range.");
}

// Type 16 gives pack 6, 5000 + 3500 = 8500 rubies. Fields that a reward does not name stay 0.
std::optional<AppConst::PromotionReward> AppConst::ValuePromotionReward(int type)
{
    // Types 11 to 16 are the shop's ruby packs 1 to 6.
    if (type >= 11 && type <= 16)
        return PromotionReward{.rubies = ValueRubyRetain(type - 10)};
    if (type == 1)
        return PromotionReward{.gold = 5000, .rubies = 50, .blades = 2};
    if (type == 2)
        return PromotionReward{.gold = 30'000, .rubies = 100, .blades = 5, .shields = 5};
    return std::nullopt;
}

std::array<int, 2> AppConst::ValueRewardLeague(int league)
{
    requireRange(league, LowestLeague, HighestLeague, "AppConst::ValueRewardLeague() index is out of range.");
    // Rubies start at league 7 with 20 and reach 100 in league 15, next to 60,000 gold.
    return {4000 * league, league < 7 ? 0 : 10 * league - 50};
}

int AppConst::ValueLeagueBoundary(int league)
{
    // Sixteen entries for fifteen leagues, so asking for the boundary of the league above also
    // works in the highest one; it gets 10,000.
    constexpr std::array Trophies{0,    200,  300,  400,  600,  800,  1000, 1300,
                                  1600, 1900, 2300, 2700, 3100, 3600, 4100, 10'000};
    return lookUp(Trophies, league, "AppConst::ValueLeagueBoundary() index is out of range.", LowestLeague);
}

std::array<int, 3> AppConst::ValueFloatingGift(int league)
{
    constexpr std::array GoldByLeague{3000, 3500, 4000, 4500, 5000, 5500, 6000,  6600,
                                      7000, 7500, 8000, 8500, 9000, 9500, 10'000};
    const int gold =
        lookUp(GoldByLeague, league, "AppConst::ValueLeagueBoundary() league is out of range.", LowestLeague);
    // The rubies go up by one every three leagues: 5 in leagues 1 to 3, 9 in leagues 13 to 15.
    return {gold, 5 + (league - LowestLeague) / 3, 1};
}

int AppConst::ValueTrophyChanged(int ownTrophies, int opponentTrophies, int star)
{
    // Equal trophies give 10 a star. The lower bound of 60 leaves at least 1 a star, however weak
    // the opponent; it applies from 540 trophies behind. Multiplying before dividing keeps
    // fractions until the end: two stars against someone 50 ahead give 1300 / 60 = 21, not 2 * 10.
    return star * std::max(opponentTrophies - ownTrophies + 600, 60) / 60;
}

int AppConst::ValueTrophyChangedTutorialEx(int star)
{
    requireRange(star, 1, MaxStars, "AppConst::ValueTrophyChangedTutorialEx() star is out of range.");
    return 8 * star;
}

const std::array<int, 3>& AppConst::AchievementUnlockStar()
{
    static constexpr std::array Stars{50, 150, 300};
    return Stars;
}

const std::array<int, 3>& AppConst::AchievementUnlockDead()
{
    static constexpr std::array Deaths{10, 100, 1000};
    return Deaths;
}

const std::array<int, 3>& AppConst::AchievementUnlockCubic()
{
    static constexpr std::array Gems{100, 1000, 5000};
    return Gems;
}

const std::array<int, 4>& AppConst::AchievementUnlockBridge()
{
    static constexpr std::array Turns{10, 100, 500, 1000};
    return Turns;
}

const std::array<int, AppConst::PlanetCount>& AppConst::PlanetStarMaxLevel()
{
    static constexpr std::array Levels{17, 17, 17, 17, 17, 17, 17, 17, 17};
    return Levels;
}

const std::array<long long, AppConst::PlanetCount>& AppConst::PlanetTimeScoreMax()
{
    // Each planet asks for 10,000 more than the one before.
    static constexpr std::array<long long, PlanetCount> Scores{100'000, 110'000, 120'000, 130'000, 140'000,
                                                               150'000, 160'000, 170'000, 180'000};
    return Scores;
}

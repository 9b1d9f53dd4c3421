/*
 * Pays what a player earns from cleared levels, the mine, dead stock, events and gifts, through
 * the wallet functions. The quests and the end of the tutorial are marked as done by user flags,
 * and the tutorial invasion by a name passed to AccountStore::redeem(). Mine and dead stock are
 * instead reset as they are paid, so that the next claim starts from nothing.
 */
#include "server/economy/Rewards.h"

#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "records/GiftKind.h"
#include "server/Refusal.h"
#include "server/economy/Fuel.h"
#include "server/economy/Upgrades.h"
#include "server/economy/Wallet.h"
#include "server/leagues/Leagues.h"
#include "server/storage/AccountStore.h"

#include <algorithm>

namespace server::rewards {
namespace {

constexpr int MaxExchangedRubies = 100'000;

/// Kept with the promotion codes that an account has used, under a name that no code can have.
constexpr const char* TutorialInvasionReward = "tutorial invasion";

int starsOf(Claim claim)
{
    requireRange(claim.star(), 1, AppConst::MaxStars, "the stars are out of range");
    return claim.star();
}

int bestStars(ConstUser user, int planet, int level)
{
    // A level without an entry counts as 0 stars.
    const long long key = levelKey(planet, level);
    return user.single_record().contains(key) ? user.single_record().get<int>(key) : 0;
}

/// Goes by the level that is owned, whatever level the claim names.
int outfitBonus(ConstUser user, Claim claim, int gold)
{
    requireRange(claim.outfit_idx(), 0, Outfit::Count - 1, "no such outfit");
    requireRange(claim.outfit_level(), Outfit::NotOwned, AppConst::MaxOutfitLevel, "no such outfit level");
    const int level = user.outfit().get(claim.outfit_idx());
    return level == Outfit::NotOwned ? 0 : AppConst::ValueOutfitBonus(claim.outfit_idx(), level, gold);
}

void finishTutorial(User user)
{
    // Without this guard a repeated event would fill the tank again.
    if (user.flags().tutorial())
        return;
    user.flags().cast_mutable().tutorial(true);
    fuel::fill(user);
}

/// Quest n asks for every star of planet n.
void completeQuest(User user, int quest)
{
    if (user.flags().get(UserFlag::quest(quest)))
        return;
    // A missing star throws here, before the flag is set, so the quest can still be claimed later.
    for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
        require(bestStars(user, quest, level) == AppConst::MaxStars, "the quest is not complete");
    user.flags().cast_mutable().set(UserFlag::quest(quest));
    wallet::earnRubies(user, AppConst::ValueRewardQuest(quest));
}

} // namespace

int payClear(User user, Claim claim, int goldAtStake)
{
    const int gold = AppConst::ValueRewardFinal(goldAtStake, starsOf(claim));
    wallet::earnGold(user, gold);
    // The bonus is worked out from the share, not from the gold at stake, and is left out of the
    // returned value.
    wallet::earnGold(user, outfitBonus(user, claim, gold));
    return gold;
}

void clearLevel(User user, Claim claim)
{
    const int planet = claim.idx_planet();
    const int level = claim.idx_planet_sub();
    // Has to run before the record is changed, because starsOf() inside it refuses a star count
    // that is out of range.
    payClear(user, claim, AppConst::ValueRewardSingle(planet, level));

    libp::DynamicMap<long long> stars = user.single_record();
    // Keeps the better result: 2 stars after an earlier 3 leave 3.
    stars.insert_override(levelKey(planet, level), std::max(claim.star(), bestStars(user, planet, level)));
    user.single_record(std::move(stars));
}

void clearTutorialInvasion(User user, Claim claim, AccountStore& accounts)
{
    // Read first, so that a claim with bad stars throws before redeem() marks the reward as used.
    const int stars = starsOf(claim);
    // The flag is tested first, so after the tutorial this returns without touching the store.
    if (user.flags().tutorial() || !accounts.redeem(user.idx_user(), TutorialInvasionReward))
        return;
    wallet::earnGold(user, AppConst::ValueRewardFinal(AppConst::ValueRewardTutorialEx(), stars));
    leagues::winTrophies(user, AppConst::ValueTrophyChangedTutorialEx(stars));
}

void emptyMine(User user)
{
    const long long now = libp::now();
    const long long mined = AppConst::ValueMineCharged(user.mine_speed(), now - user.mine_last());
    // The lower bound covers a clock that stands before mine_last, the upper one a mine left alone
    // after it was full. The surplus is lost, as mine_last then moves to now.
    wallet::earnGold(user,
                     std::clamp<long long>(mined, 0, AppConst::ValueMineCapacity(user.mine_capacity())));
    user.mine_last(now);
}

void collectDeadStock(User user)
{
    // Must read dead_pos before the next line empties it; a second call then counts 0 positions.
    wallet::earnGold(user, AppConst::ValueDeadStockGold(user.mine_deadstock(), user.dead_pos().size()));
    user.dead_pos({});
}

void progress(User user, ProgressingEventType event)
{
    // The cases all return, so the throw below is reached only by a number that names none of
    // these events.
    switch (event) {
    case ProgressingEventType::TutorialFinished: return finishTutorial(user);
    case ProgressingEventType::MineUpgradeFinished: return upgrades::claimForMine(user);
    case ProgressingEventType::MonsterUpgradeFinished: return upgrades::claimForMonster(user);
    case ProgressingEventType::Quest0Completed: return completeQuest(user, 0);
    case ProgressingEventType::Quest1Completed: return completeQuest(user, 1);
    case ProgressingEventType::Quest2Completed: return completeQuest(user, 2);
    }
    throw Refusal(ResultCode::ConditionNotMatched, "no such event");
}

void takeGift(User user, int kind)
{
    // The kind is also the index into the league's gifts, so it has to be in range before it is
    // used.
    requireRange(kind, GiftKind::Gold, GiftKind::Ruby, "no such gift");
    const auto earn = kind == GiftKind::Gold ? wallet::earnGold : wallet::earnRubies;
    earn(user, AppConst::ValueFloatingGift(user.idx_league())[kind]);
}

void exchangeCurrency(User user, int rubies)
{
    // Refuses zero and negative amounts too, before the wallet is touched.
    requireRange(rubies, 1, MaxExchangedRubies, "the amount is out of range");
    wallet::earnRubies(user, rubies);
}

} // namespace server::rewards

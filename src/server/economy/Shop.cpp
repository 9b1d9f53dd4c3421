#include "server/economy/Shop.h"

#include "game/rules/AppConst.h"
#include "server/Refusal.h"
#include "server/economy/Upgrades.h"
#include "server/economy/Wallet.h"

#include <algorithm>

namespace server::shop {
namespace {

using RosterEntry = MonsterInfoItemBaseRef<false>;

/// Slots are never reused, so without a limit a record could grow for ever.
constexpr int MaxRosterSlots = 1000;

libp::DynamicList& rosterOf(User user)
{
    return user.monster_info().cast_mutable().get_rawdata();
}

} // namespace

void grantRubyPack(User user, int pack)
{
    wallet::earnRubies(user, AppConst::ValueRubyRetain(pack));
}

void grantSpecialOffer(User user)
{
    const auto [gold, rubies, itemsOfEachKind] = AppConst::ValueSpecialOffer();
    wallet::earnGold(user, gold);
    wallet::earnRubies(user, rubies);
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item)
        wallet::earnItems(user, item, itemsOfEachKind);
}

void grantStartingItem(User user, int item)
{
    wallet::earnItems(user, item, AppConst::ValueStartingItemAdd(item));
}

void buyStartingItem(User user, int item)
{
    wallet::payRubies(user, AppConst::CostStartingItem(item));
    grantStartingItem(user, item);
}

void buyOutfit(User user, int outfit)
{
    requireRange(outfit, 0, Outfit::Count - 1, "no such outfit");
    const int level = user.outfit().get(outfit) + 1;
    require(level <= AppConst::MaxOutfitLevel, ResultCode::ItemOwned, "the outfit is at its top level");

    const auto pay = outfit == Outfit::Starter ? wallet::payGold : wallet::payRubies;
    pay(user, AppConst::CostOutfitUpgrade(outfit, level));
    user.outfit().cast_mutable().set(outfit, level);
}

void buyPlanet(User user)
{
    const int planet = user.planet_level() + 1;
    require(planet < AppConst::PlanetCount, ResultCode::ItemOwned, "there is no further planet");
    require(!upgrades::isRunning(user.monster_upgrade()), ResultCode::UpgradePending,
            "a monster is being upgraded");
    wallet::payGold(user, AppConst::CostPlanet(planet));
    user.planet_level(planet);
}

void buySupply(User user)
{
    const int cap = user.monster_supply();
    require(cap < AppConst::MaxSupply, ResultCode::ItemOwned, "the supply is at its maximum");
    require(user.planet_level() >= AppConst::PlanetForSupplyExtend(cap),
            "the extension needs a further planet");

    const auto [gold, rubies] = AppConst::CostSupplyExtend(cap);
    wallet::payGold(user, gold);
    wallet::payRubies(user, rubies);
    user.monster_supply(cap + AppConst::SupplyStep);
}

void convertSupply(User user, long long cap)
{
    const int converted = AppConst::ValueSupplyConverted(user.monster_supply());
    require(cap == converted, "that is not the converted supply");
    user.monster_supply(converted);
}

int planetThatSells(int kind)
{
    const auto& kinds = AppConst::ListMonsterOrder();
    return static_cast<int>(std::ranges::find(kinds, kind) - kinds.begin());
}

int buyMonster(User user, int kind)
{
    // No `SupplyNotEnough` here. The supply bounds the monsters that stand in the maze, and the editor puts
    // a bought one on a board that reaches us only when the maze is stored, which `mazes::checkOwn` holds to
    // the supply. Counted against the stored maze or the whole roster, a monster taken off the board in the
    // same visit would still count, and a purchase that the edited board has room for would be refused.
    require(planetThatSells(kind) <= user.planet_level(), "the monster is not on offer");
    const int slot = user.monster_info().size();
    require(slot < MaxRosterSlots, "the roster is full");

    wallet::payGold(user, AppConst::CostMonsterNew(kind));
    rosterOf(user).push_back(RosterEntry::create(kind, 0));
    return slot;
}

void sellMonster(User user, int slot)
{
    requireRange(slot, 0, user.monster_info().size() - 1, "no such roster slot");
    require(user.monster_info().has_monster(slot), ResultCode::ItemNotOwned, "the monster has been sold");

    const auto monster = user.monster_info().get(slot);
    wallet::earnGold(user, AppConst::ValueMonsterSell(monster.type(), monster.level()));
    rosterOf(user).set(slot, RosterEntry::create(RosterEntry::Emptied, 0));
    if (user.monster_upgrade().index() == slot)
        user.monster_upgrade(UpgradeBaseRef<false>::create());
}

} // namespace server::shop

/*
 * Fills a fresh record for a new player. makeNewUser() reads the clock once and hands that time to
 * four setters, which write through one User into the same Record, so that join time, fuel, mine
 * and league season are all reckoned from one moment.
 */
#include "server/accounts/NewUser.h"

#include "foundation/geometry/random.h"
#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "server/leagues/Leagues.h"

#include <numeric>

namespace server {
namespace {

using Pair = libp::IntTupleRef<int, false>;

constexpr int StartingGold = 5000;
constexpr int StartingRubies = 50;

/// The two numbers in the names of the template maps that the game ships.
constexpr int TemplateSets = 2;
constexpr int TemplatesPerSet = 18;

libp::DynamicList repeated(int count, int value)
{
    libp::DynamicList list;
    while (list.size() < count)
        list.push_back(int{value});
    return list;
}

/// A different template for each planet.
libp::DynamicList drawTemplates()
{
    // Holds the numbers 0 to 35, one for each pair of set and template.
    std::vector<int> left(std::size_t{TemplateSets} * TemplatesPerSet);
    std::iota(left.begin(), left.end(), 0);

    libp::DynamicList drawn;
    // Each round takes one number out, so PlanetCount must not exceed the 36 there are.
    while (drawn.size() < AppConst::PlanetCount) {
        const auto pick = left.begin() + libp::rand(static_cast<int>(left.size()) - 1);
        // Number 25, for example, gives set 25 / 18 = 1 and template 25 % 18 = 7.
        drawn.push_back(Pair::create(*pick / TemplatesPerSet, *pick % TemplatesPerSet));
        // Keeps a template from being drawn twice. It comes last because erasing invalidates the
        // iterator.
        left.erase(pick);
    }
    return drawn;
}

void setProgress(User user, long long now)
{
    user.nickname("");
    user.time_join(now);
    user.login_last(now);
    user.flags(0);
    user.achievements(0);
    user.statistics(StatisticsBaseRef<false>::create());
    user.single_record({});
}

void setPossessions(User user, long long now)
{
    user.gold(StartingGold);
    user.ruby(StartingRubies);
    user.fuel(AppConst::StartingFuel);
    user.fuel_max(AppConst::StartingFuel);
    user.fuel_last(now);
    user.ufuel_expire(0);
    // One entry more than Last, so that an item's number is its index in the list.
    user.starting_item(repeated(StartingItem::Last + 1, 0));
    user.outfit(repeated(Outfit::Count, Outfit::NotOwned));
    // Needs the list from the line before; the starter outfit is then owned at level 0.
    user.outfit().cast_mutable().set(Outfit::Starter, 0);
}

void setPlanet(User user, long long now)
{
    user.planet_level(0);
    user.map_indices(drawTemplates());
    user.dead_pos({});

    user.mine_level(repeated(MineKind::Count, 0));
    // Set back by the time that a level 0 mine needs to reach its capacity, so the player's first
    // rewards::emptyMine() finds it full.
    user.mine_last(now - AppConst::TimeMineCharged(0, AppConst::ValueMineCapacity(0)));
    user.mine_upgrade(UpgradeBaseRef<false>::create());

    // Two walkers of level 0, in roster slots 0 and 1.
    user.monster_info({Pair::create(MonsterKind::Walker, 0), Pair::create(MonsterKind::Walker, 0)});
    user.monster_supply(AppConst::StartingSupply);
    user.monster_upgrade(UpgradeBaseRef<false>::create());
}

void setLeague(User user, long long now)
{
    user.idx_league(AppConst::LowestLeague);
    user.trophy(0);
    user.league_expire(leagues::seasonEndAfter(now));
    user.league_expire_last(0);
    user.idx_match(NoUser);
    user.gold_stolen_stack(0);
    user.shield_expire(0);
}

} // namespace

Record makeNewUser(UserId id)
{
    const long long now = libp::now();
    Record record;
    const User user(record);
    user.idx_user(id);
    setProgress(user, now);
    setPossessions(user, now);
    setPlanet(user, now);
    setLeague(user, now);
    return record;
}

} // namespace server

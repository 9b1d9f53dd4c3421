/*
 * Gathers what an invader meets, either copied from the built-in list or put together from a
 * stored account, and writes it out as a record. The record gets the gold at stake in place of the
 * full amount.
 */
#include "server/invasions/Opponent.h"

#include "records/InvadeUserDataBaseRef.h"
#include "server/accounts/Mazes.h"
#include "server/economy/Upgrades.h"
#include "server/invasions/BuiltInOpponents.h"
#include "server/storage/AccountStore.h"
#include "server/storage/RecordText.h"

namespace server {
namespace {

constexpr long long StakePercent = 30;

} // namespace

Opponent Opponent::load(UserId id, const AccountStore& accounts)
{
    if (const Opponent* builtIn = findBuiltInOpponent(id))
        return *builtIn;

    const Account account = accounts.find(id).value();
    const ConstUser user = account.user();
    // The maze is fetched apart from the account, so it is matched here against the monsters the
    // account lists now.
    Opponent opponent{.standing = Standing::of(user),
                      .planet = user.planet_level(),
                      .gold = user.gold(),
                      .maze = mazes::withoutSoldMonsters(accounts.maze(id), user.monster_info()),
                      .roster = user.monster_info().get_rawdata()};
    // A monster sits its upgrade out, but not the wait for its owner to claim it.
    if (upgrades::isRunning(user.monster_upgrade()))
        opponent.upgrade = user.monster_upgrade().get_rawdata();
    return opponent;
}

int Opponent::goldAtStake() const
{
    // The `long long` percentage makes the product 64 bits wide; an `int` would overflow above
    // 71,582,788 gold. The division rounds down: 1,005 gold puts 301 at stake.
    return static_cast<int>(gold * StakePercent / 100);
}

Record Opponent::toRecord() const
{
    Record record = standing.toRecord();
    // A view that writes through to `record`, which is why returning `record` returns these fields
    // too.
    const InvadeUserDataBaseRef<false> shown(record);
    shown.planet_level(planet);
    shown.map(toBuffer(maze));
    shown.gold_cansteal(goldAtStake());
    shown.monster_info(roster);
    shown.monster_upgrade(upgrade);
    return record;
}

} // namespace server

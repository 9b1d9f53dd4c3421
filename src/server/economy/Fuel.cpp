/*
 * Spends, refills and sells fuel. Before fuel is spent or sold, recharge() turns the time since
 * fuel_last into whole units, so that the checks after it see the present content; burn() skips
 * this while unlimited fuel runs.
 */
#include "server/economy/Fuel.h"

#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "server/Refusal.h"
#include "server/economy/Wallet.h"

namespace server::fuel {
namespace {

constexpr int LargestTank = AppConst::LargestTank;

void add(User user, int amount)
{
    // Reaching the top goes through fill(), which sets fuel_last to now, so a full tank saves up
    // no waiting time.
    if (user.fuel() + amount >= user.fuel_max())
        fill(user);
    else
        user.fuel(user.fuel() + amount);
}

/// Keeps the time already waited for the next unit.
void recharge(User user)
{
    const int charged = AppConst::ValueFuelCharged(libp::now() - user.fuel_last());
    // Must precede add(): if that fills the tank, it sets fuel_last to now, and advancing it
    // afterwards would put it in the future. If a unit took 10 minutes, 25 minutes would give 2
    // units and leave 5 minutes waiting.
    user.fuel_last(user.fuel_last() + AppConst::TimeFuelCharged(charged));
    add(user, charged);
}

void enlargeTank(User user)
{
    require(user.fuel_max() < LargestTank, ResultCode::ItemOwned, "the tank cannot grow further");
    wallet::payRubies(user, AppConst::CostFuel(FuelOffer::LargerTank));
    user.fuel_max(user.fuel_max() + 1);
}

} // namespace

void burn(User user, int amount)
{
    if (user.ufuel_expire() > libp::now())
        return;
    recharge(user);
    require(user.fuel() >= amount, ResultCode::FuelNotEnough, "not enough fuel");
    user.fuel(user.fuel() - amount);
}

void fill(User user)
{
    user.fuel(user.fuel_max());
    user.fuel_last(libp::now());
}

void buyOffer(User user, int offer)
{
    requireRange(offer, 0, FuelOffer::Count - 1, "no such fuel offer");
    // Done before the tank is enlarged or tested for being full, so the time waited is counted
    // against the old size.
    recharge(user);
    if (offer == FuelOffer::LargerTank) {
        enlargeTank(user);
        return;
    }

    require(user.fuel() < user.fuel_max(), ResultCode::ItemOwned, "the tank is full");
    if (offer == FuelOffer::Video) {
        add(user, Fuel::PerVideo);
    } else {
        wallet::payRubies(user, AppConst::CostFullTank(user.fuel_max()));
        fill(user);
    }
}

} // namespace server::fuel

/*
 * Adds to and takes from the balances in the user's record. Earnings are clamped to the limits,
 * while payments are checked before anything is changed, so that a refusal leaves the balance as
 * it was.
 */
#include "server/economy/Wallet.h"

#include "game/rules/StartingItem.h"
#include "server/Refusal.h"

#include <algorithm>

namespace server::wallet {
namespace {

// The sum is formed as `long long`, so that a large amount is cut to `MaxBalance` and does not
// overflow an `int`.
int plus(int balance, long long amount)
{
    return static_cast<int>(std::clamp<long long>(balance + amount, 0, MaxBalance));
}

int itemCount(User user, int item)
{
    requireRange(item, StartingItem::First, StartingItem::Last, "no such starting item");
    return user.starting_item().get(item);
}

} // namespace

void earnGold(User user, long long amount)
{
    user.gold(plus(user.gold(), amount));
}

void earnRubies(User user, long long amount)
{
    user.ruby(plus(user.ruby(), amount));
}

void earnItems(User user, int item, int count)
{
    user.starting_item().cast_mutable().set(item, plus(itemCount(user, item), count));
}

void payGold(User user, int price)
{
    require(user.gold() >= price, ResultCode::GoldNotEnough, "not enough gold");
    user.gold(user.gold() - price);
}

void payRubies(User user, int price)
{
    require(user.ruby() >= price, ResultCode::RubyNotEnough, "not enough rubies");
    user.ruby(user.ruby() - price);
}

void useItem(User user, int item)
{
    require(itemCount(user, item) > 0, ResultCode::StartingItemNotEnough, "the starting item is not owned");
    earnItems(user, item, -1);
}

int loseGold(User user, int amount)
{
    const int lost = std::min(amount, user.gold());
    // Not refused for lack of gold, as `lost` is at most the balance: 50 asked of 30 takes 30.
    payGold(user, lost);
    return lost;
}

} // namespace server::wallet

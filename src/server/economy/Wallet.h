#pragma once

#include "game/rules/AppConst.h"
#include "server/Types.h"

/// The only code that changes gold, rubies and starting items. They stay between 0 and `MaxBalance`.
namespace server::wallet {

constexpr int MaxBalance = AppConst::MaxBalance;

void earnGold(User user, long long amount);
void earnRubies(User user, long long amount);
void earnItems(User user, int item, int count);

/// These refuse if there is too little.
void payGold(User user, int price);
void payRubies(User user, int price);
void useItem(User user, int item);

/// Takes as much of the amount as there is, and returns that.
int loseGold(User user, int amount);

} // namespace server::wallet

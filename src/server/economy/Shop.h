#pragma once

#include "server/Types.h"

/// Goods that change hands at once. An index outside one of `AppConst`'s tables is refused by that table.
namespace server::shop {

/// The app store or a video has paid for these, so they are never refused.
void grantRubyPack(User user, int pack);
void grantSpecialOffer(User user);
void grantStartingItem(User user, int item);

void buyStartingItem(User user, int item);

/// Buys the outfit or raises it by a level.
void buyOutfit(User user, int outfit);

/// Moves the player on to the next planet; the caller stores its maze.
void buyPlanet(User user);

void buySupply(User user);

/// Accepts the editor's conversion of a cap that was counted in threes, and no other change.
void convertSupply(User user, long long cap);

/// Each planet opens one more place of the shop. Beyond the last planet for a kind that is never sold.
int planetThatSells(int kind);

/// Returns the monster's roster slot, which no monster has had before.
int buyMonster(User user, int kind);
void sellMonster(User user, int slot);

} // namespace server::shop

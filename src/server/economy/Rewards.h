#pragma once

#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/remote/ProgressingEventType.h"
#include "server/Types.h"

namespace server {
class AccountStore;
}

/// What a player claims without an opponent.
namespace server::rewards {

using Claim = RemoteBindRewardPayloadBaseRef<true>;

/// Pays the claim's share of the gold at stake and, on top, the outfit's bonus. Returns the share.
int payClear(User user, Claim claim, int goldAtStake);

void clearLevel(User user, Claim claim);

/// Pays only while the tutorial lasts, and once.
void clearTutorialInvasion(User user, Claim claim, AccountStore& accounts);

void emptyMine(User user);
void collectDeadStock(User user);

/// A repeated event pays nothing, but is not refused: the client cannot close a refused notice.
void progress(User user, ProgressingEventType event);

/// `kind` is a `GiftKind`.
void takeGift(User user, int kind);

void exchangeCurrency(User user, int rubies);

} // namespace server::rewards

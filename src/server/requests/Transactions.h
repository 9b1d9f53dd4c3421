#pragma once

#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "server/economy/PromotionCodes.h"
#include "server/invasions/Invasions.h"

namespace server {

/// Hands each request of a logged-in player to the rule that its signal and category name.
class Transactions {
public:
    Transactions(Storage& storage, const Presence& presence, PromotionCodes codes)
        : storage(storage), invasions(storage, presence), codes(std::move(codes))
    {
    }

    /// Returns the reply's "ret", if it has one. The caller saves the account.
    libp::Dynamic carryOut(Account& account, RemoteBindPayloadBaseRef<true> request);

private:
    using Dynamic = libp::Dynamic;

    Dynamic invade(Account& account, const libp::DynamicList& arguments);
    void upload(Account& account, RemoteBindUploadCategory category, const Dynamic& extra);
    Dynamic download(User user, RemoteBindDownloadCategory category, const Dynamic& extra);
    Dynamic buy(Account& account, RemoteBindBuyCategory category, const Dynamic& extra);
    Dynamic take(User user, RemoteBindTakeCategory category, const Dynamic& extra);

    void storeMaze(Account& account, const libp::shared_buf& text);
    void buyPlanet(Account& account, const libp::shared_buf& maze);
    void startInvasion(User user, UserId target);
    void doubleGold(User user, const libp::DynamicList& arguments);

    Storage& storage;
    Invasions invasions;
    const PromotionCodes codes;
};

} // namespace server

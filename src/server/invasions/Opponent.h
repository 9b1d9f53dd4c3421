#pragma once

#include "server/storage/Standing.h"

namespace server {

class AccountStore;

/// A player or a built-in opponent as an invader finds them.
struct Opponent {
    /// `id` must be a built-in opponent, or a player with a maze.
    static Opponent load(UserId id, const AccountStore& accounts);

    int goldAtStake() const;

    /// The fields of an `InvadeUserDataBaseRef`.
    Record toRecord() const;

    Standing standing;
    int planet = 0;
    int gold = 0;
    std::string maze;
    libp::DynamicList roster;
    libp::DynamicList upgrade = UpgradeBaseRef<false>::create();
};

} // namespace server

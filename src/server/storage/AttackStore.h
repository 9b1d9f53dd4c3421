#pragma once

#include "server/Types.h"

#include <optional>
#include <vector>

namespace server {

class Database;

struct Attack {
    AttackId id = 0;
    UserId attacker = NoUser;
    long long time = 0;
    bool canRevenge = false;
    /// The fields of a `DefenceUserDataBaseRef` that never change.
    Record figures;
};

/// The latest attacks on each player, with their replays.
class AttackStore {
public:
    static constexpr int KeptPerDefender = 30;

    explicit AttackStore(Database& database) : database(database) {}

    /// Gives the attack an id, and forgets the oldest one if there are too many.
    void add(UserId defender, const Attack& attack, std::string_view replay);

    /// Oldest first.
    std::vector<Attack> since(UserId defender, long long time) const;
    std::optional<std::string> replay(UserId defender, AttackId id) const;

    bool canAvenge(UserId defender, AttackId id, UserId attacker) const;
    void markAvenged(AttackId id);

private:
    Database& database;
};

} // namespace server

#pragma once

#include "server/Types.h"

#include <limits>
#include <set>

namespace server {

/// Counters start over rather than overflow.
constexpr int nextCount(int counter)
{
    return counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
}

/// What a token is checked against.
struct Login {
    /// The `Identity::digest` of a signed-in account; empty for a guest.
    std::string digest;
    /// Rises with every handshake, which ends the login before.
    int counter = 0;
    /// What the next transaction must carry.
    int transactionCounter = 0;
    /// When the latest handshake was.
    long long time = 0;
};

/// A player's record and login. It notices which keys of the record its owner has not been sent yet.
class Account {
public:
    using Keys = std::set<std::string>;

    /// The one key that `user()` lacks; see `AccountStore::maze`.
    static constexpr const char* MazeKey = "map";

    Account(Record stored, Login login, Keys unsent = {});

    User user() { return User(record); }
    ConstUser user() const { return ConstUser(record); }
    UserId id() const { return user().idx_user(); }
    bool isGuest() const { return login.digest.empty(); }

    /// A name for the log. A guest's id is its credential, and is left out.
    std::string label() const;

    Keys unsentKeys() const;
    void markUnsent(const std::string& key) { unsent.insert(key); }
    void markAllSent();

    Login login;

private:
    Record record;
    /// The record at the time that `unsent` speaks of.
    Record baseline;
    Keys unsent;
};

} // namespace server

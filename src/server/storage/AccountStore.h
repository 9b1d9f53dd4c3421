#pragma once

#include "server/accounts/Account.h"

#include <optional>

namespace server {

class Database;
class Ladder;

/// The accounts, with their mazes and the promotion codes that they have used.
class AccountStore {
public:
    AccountStore(Database& database, Ladder& ladder) : database(database), ladder(ladder) {}

    bool exists(UserId id) const;
    std::optional<Account> find(UserId id) const;
    /// The signed-in account with this `Identity::digest`.
    std::optional<Account> findByDigest(const std::string& digest) const;

    /// Adds or updates the account and its place on the ladder.
    void save(const Account& account);
    /// Together with every row of other tables that is the guest's own; what other players still need of it,
    /// such as their matches against it, stays. Does nothing to a signed-in account.
    void removeGuest(UserId id);

    /// Empty until the first one is saved. Mazes are large and seldom needed, so they are kept apart.
    std::string maze(UserId id) const;
    /// The account must be in the store, and be saved again afterwards.
    void saveMaze(Account& account, std::string_view text);

    /// False if the account has used the code before. Rewards that pay once are kept here too.
    bool redeem(UserId id, const std::string& code);

private:
    Database& database;
    Ladder& ladder;
};

} // namespace server

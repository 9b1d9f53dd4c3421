#pragma once

#include "records/remote/RemoteBindTokenBaseRef.h"
#include "server/accounts/Account.h"

#include <functional>

namespace server {

class AccountStore;

/// Decides who is asking.
class Logins {
public:
    using Token = RemoteBindTokenBaseRef<true>;

    explicit Logins(AccountStore& accounts) : accounts(accounts) {}

    /// Reserves nothing: a guest's account is made by its first handshake.
    UserId freeUserId() const;

    /// The account of a native id, which is created at first use. `beforeCreating` may throw to prevent that.
    Account open(const std::string& nativeId, const std::function<void()>& beforeCreating = {});

    /// Starts a new login, which ends the one before.
    static void begin(Account& account);

    /// Refuses a token that is wrong or superseded.
    Account authenticate(Token token) const;

    /// Only the token's own, and no matter if it is gone already.
    void deleteGuest(Token token, UserId id);

private:
    Account create(UserId id, const std::string& digest);

    AccountStore& accounts;
};

} // namespace server

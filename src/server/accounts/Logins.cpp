/*
 * Turns a native id or a token into an account. open() finds the account through Identity or
 * creates it, begin() advances its login counter, and authenticate() wants a token whose counter
 * equals the stored one, so an older token stops working once the advanced counter is saved.
 */
#include "server/accounts/Logins.h"

#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "server/Refusal.h"
#include "server/accounts/Identity.h"
#include "server/accounts/NewUser.h"
#include "server/storage/AccountStore.h"

namespace server {
namespace {

bool opens(const Identity& identity, const Account& account)
{
    // Guests and signed-in accounts draw their ids from one range. A guest id that hits a
    // signed-in account is compared by digest, and as a guest's digest is empty, it does not open
    // that account.
    return account.isGuest() ? identity.guestId() == account.id() : identity.digest() == account.login.digest;
}

} // namespace

UserId Logins::freeUserId() const
{
    UserId id = Identity::randomUserId();
    while (accounts.exists(id))
        id = Identity::randomUserId();
    return id;
}

Account Logins::open(const std::string& nativeId, const std::function<void()>& beforeCreating)
{
    const Identity identity(nativeId);
    // An invalid identity has no guest id and an empty digest, so it must not reach the lookups
    // below.
    require(identity.isValid(), "the native id is not valid");

    std::optional<Account> account =
        identity.isGuest() ? accounts.find(identity.guestId()) : accounts.findByDigest(identity.digest());
    // If this throws, no id has been drawn and nothing has been saved.
    if (!account && beforeCreating)
        beforeCreating();
    if (!account)
        return create(identity.isGuest() ? identity.guestId() : freeUserId(), identity.digest());
    require(opens(identity, *account), "the native id is not valid");
    return std::move(*account);
}

void Logins::begin(Account& account)
{
    account.login.counter = nextCount(account.login.counter);
    // std::exchange stores the new time and hands back the old one, so login_last becomes the time
    // of the previous login.
    account.user().login_last(std::exchange(account.login.time, libp::now()));
    libp::log("%0 signed in", account.label());
}

Account Logins::authenticate(Token token) const
{
    const Identity identity(token.native_id());
    const int counter = token.ctr_login();
    std::optional<Account> account = accounts.find(token.idx_user());
    require(account && opens(identity, *account) && counter == account->login.counter,
            ResultCode::LoginBlocked, "the token is wrong or superseded");
    return std::move(*account);
}

void Logins::deleteGuest(Token token, UserId id)
{
    require(id == token.idx_user() && Identity(token.native_id()).isGuest(),
            "only the own guest account can be deleted");
    // Comes before authenticate(), which refuses a token whose account does not exist; a repeated
    // deletion therefore ends quietly.
    if (!accounts.exists(id))
        return;
    accounts.removeGuest(authenticate(token).id());
    libp::log("a guest deleted its account");
}

Account Logins::create(UserId id, const std::string& digest)
{
    Account account(makeNewUser(id), {.digest = digest, .time = libp::now()});
    accounts.save(account);
    libp::log("%0 joined", account.label());
    return account;
}

} // namespace server

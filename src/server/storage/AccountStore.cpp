/*
 * Keeps each account as one row, with its record and its unsent keys turned into text, and
 * rebuilds the `Account` from that row. A NULL digest marks a guest: `save` keeps guests off the
 * ladder, and `removeGuest` deletes nobody else. `saveMaze` writes the maze at once but marks only
 * the object in memory, so a `save` must follow it.
 */
#include "server/storage/AccountStore.h"

#include "server/storage/Database.h"
#include "server/storage/Ladder.h"
#include "server/storage/RecordText.h"

namespace server {
namespace {

// No key may contain this character, or it would come back from `splitKeys` as two.
constexpr char KeyEnd = ' ';

// Each key is followed by the separator, the last one too: "a" and "b" become "a b ", and no keys
// become an empty text.
std::string joinKeys(const Account::Keys& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += key + KeyEnd;
    return text;
}

Account::Keys splitKeys(std::string_view text)
{
    Account::Keys keys;
    // "a b " gives "a", leaves "b ", gives "b" and leaves nothing, which ends the loop. Text after
    // the last separator would be dropped.
    for (std::size_t end = 0; (end = text.find(KeyEnd)) != std::string_view::npos;
         text.remove_prefix(end + 1))
        keys.emplace(text.substr(0, end));
    return keys;
}

} // namespace

bool AccountStore::exists(UserId id) const
{
    return database.query("SELECT 1 FROM accounts WHERE id = ?", id).next();
}

std::optional<Account> AccountStore::find(UserId id) const
{
    Query row =
        database.query("SELECT digest, login_counter, transaction_counter, login_time, unsent_keys, record "
                       "FROM accounts WHERE id = ?",
                       id);
    if (!row.next())
        return std::nullopt;

    Login login;
    std::string unsent;
    std::string record;
    // Columns are read by position, so this order must match the SELECT above.
    row.read(login.digest, login.counter, login.transactionCounter, login.time, unsent, record);
    return Account(recordFromText(record), login, splitKeys(unsent));
}

std::optional<Account> AccountStore::findByDigest(const std::string& digest) const
{
    Query row = database.query("SELECT id FROM accounts WHERE digest = ?", digest);
    // `row` is still open while `find` runs, which works because `find` uses another literal and
    // so another statement.
    return row.next() ? find(row.value<UserId>()) : std::nullopt;
}

void AccountStore::save(const Account& account)
{
    const Login& login = account.login;
    // `nullif` stores an empty digest as NULL. The digest is not in the update's SET, so an
    // existing row keeps the one it was inserted with.
    database.run(
        "INSERT INTO accounts VALUES (?1, nullif(?2, x''), ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE "
        "SET login_counter = ?3, transaction_counter = ?4, login_time = ?5, unsent_keys = ?6, record = ?7",
        account.id(), login.digest, login.counter, login.transactionCounter, login.time,
        joinKeys(account.unsentKeys()), toText(account.user().get_rawdata()));
    if (!account.isGuest())
        ladder.place(Standing::of(account.user()));
}

void AccountStore::removeGuest(UserId id)
{
    // Also returns if there is no such account. The deletions below are separate statements, and
    // hold together only inside a transaction.
    if (!database.query("SELECT 1 FROM accounts WHERE id = ? AND digest IS NULL", id).next())
        return;
    // What is the guest's own: its match and its latest clear, its run of reservations as a defender, its
    // defence log and its standing. Another player's match against it, clear of its maze and log of its
    // attacks are that player's, and stay.
    database.run("DELETE FROM matches WHERE attacker = ?", id);
    database.run("DELETE FROM victories WHERE attacker = ?", id);
    database.run("DELETE FROM reservations WHERE defender = ?", id);
    database.run("DELETE FROM attacks WHERE defender = ?", id);
    ladder.remove(id);
    // The maze, the codes used and the replies go with the account.
    database.run("DELETE FROM accounts WHERE id = ?", id);
}

std::string AccountStore::maze(UserId id) const
{
    Query row = database.query("SELECT text FROM mazes WHERE account = ?", id);
    return row.next() ? row.value<std::string>() : "";
}

void AccountStore::saveMaze(Account& account, std::string_view text)
{
    database.run("REPLACE INTO mazes VALUES (?, ?)", account.id(), text);
    // Changes nothing for a guest, who has no row on the ladder.
    ladder.openToInvaders(account.id());
    account.markUnsent(Account::MazeKey);
}

bool AccountStore::redeem(UserId id, const std::string& code)
{
    // RETURNING gives a row only for a real insert; a repeated code is ignored, gives none and so
    // yields false.
    return database.query("INSERT OR IGNORE INTO redeemed_codes VALUES (?, ?) RETURNING 1", id, code).next();
}

} // namespace server

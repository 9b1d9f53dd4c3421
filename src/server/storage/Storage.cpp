/*
 * Opens the database and brings its tables up to the current schema before any store is used. The
 * schema's version is kept in SQLite's user_version, and a list of scripts leads from one version
 * to the next, beginning with an empty file at version 0. Later scripts add columns at the end of
 * a table, which the stores' unnamed inserts rely on, and the last one rebuilds the replies table
 * so that a player can have several rows.
 */
#include "server/storage/Storage.h"

#include "server/storage/StorageError.h"

#include <array>

namespace server {
namespace {

/// Entry n takes the schema from version n to n + 1. Add entries; never change one.
constexpr std::array Migrations{R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        digest BLOB UNIQUE, -- NULL for a guest
        login_counter INTEGER NOT NULL,
        transaction_counter INTEGER NOT NULL,
        login_time INTEGER NOT NULL,
        unsent_keys BLOB NOT NULL,
        record BLOB NOT NULL
    ) STRICT;

    CREATE TABLE mazes (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        text BLOB NOT NULL
    ) STRICT;

    CREATE TABLE redeemed_codes (
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        code BLOB,
        PRIMARY KEY (account, code)
    ) STRICT, WITHOUT ROWID;

    CREATE TABLE replies (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        message_key INTEGER NOT NULL,
        signal INTEGER NOT NULL,
        reply BLOB NOT NULL
    ) STRICT;

    CREATE TABLE ladder (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        league INTEGER NOT NULL,
        trophies INTEGER NOT NULL,
        nickname BLOB NOT NULL,
        has_maze INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX ladder_by_league ON ladder (league, trophies);
    CREATE INDEX ladder_by_trophies ON ladder (trophies) WHERE has_maze;

    CREATE TABLE matches (
        attacker INTEGER PRIMARY KEY REFERENCES accounts,
        defender INTEGER NOT NULL,
        gold_at_stake INTEGER NOT NULL,
        defender_trophies INTEGER NOT NULL,
        avenges INTEGER NOT NULL,
        reserved_until INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX matches_by_defender ON matches (defender, reserved_until);

    CREATE TABLE victories (
        attacker INTEGER PRIMARY KEY REFERENCES accounts,
        defender INTEGER NOT NULL,
        stars INTEGER NOT NULL,
        gold_lost INTEGER NOT NULL,
        trophies_lost INTEGER NOT NULL,
        revenge INTEGER NOT NULL,
        gold_won INTEGER NOT NULL,
        replay_due INTEGER NOT NULL,
        doubling_due INTEGER NOT NULL,
        spin_due INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE attacks (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        defender INTEGER NOT NULL REFERENCES accounts,
        attacker INTEGER NOT NULL,
        time INTEGER NOT NULL,
        can_revenge INTEGER NOT NULL,
        figures BLOB NOT NULL,
        replay BLOB NOT NULL
    ) STRICT;
    CREATE INDEX attacks_by_defender ON attacks (defender);
)",
                                R"(
    ALTER TABLE matches ADD COLUMN reserved_since INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE matches ADD COLUMN maze_digest BLOB NOT NULL DEFAULT x'';
    ALTER TABLE victories ADD COLUMN maze_digest BLOB NOT NULL DEFAULT x'';
)",
                                R"(
    CREATE TABLE reservations (
        defender INTEGER PRIMARY KEY,
        since INTEGER NOT NULL,
        latest INTEGER NOT NULL
    ) STRICT;
)",
                                R"(
    CREATE TABLE recent_replies (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        message_key INTEGER NOT NULL,
        signal INTEGER NOT NULL,
        reply BLOB NOT NULL,
        PRIMARY KEY (account, message_key, signal)
    ) STRICT;
    INSERT INTO recent_replies SELECT account, message_key, signal, reply FROM replies;
    DROP TABLE replies;
    ALTER TABLE recent_replies RENAME TO replies;
)"};

// Runs the scripts that the file has not had yet, then records the new version. A file at version
// 2 gets entries 2 and 3 and ends at version 4, while one already at 4 gets no script.
void migrate(Database& database)
{
    Query stored = database.query("PRAGMA user_version");
    stored.next();
    // The value is read as unsigned, so a negative version turns into a huge one and is refused
    // below.
    const auto version = stored.value<std::size_t>();
    // Steps past the single row so that the statement is finished. A read still under way could
    // keep the scripts from changing tables.
    stored.next();
    // The size itself is a valid version, meaning that all scripts have run. Anything above it has
    // a schema that this code does not know.
    if (version > Migrations.size())
        throw StorageError("it was written by a newer version of the server");

    for (std::size_t step = version; step < Migrations.size(); ++step)
        database.runScript(Migrations[step]);
    // Written even when unchanged, so that a read-only file fails here and not at the first request.
    database.runScript("PRAGMA user_version = " + std::to_string(Migrations.size()));
}

} // namespace

// The stores are members, so they are constructed before this body runs. In a new file there are
// no tables at that point, so a store's constructor must not query them.
Storage::Storage(const std::string& file) : database(file)
{
    // One transaction covers the scripts and the version number, so a failure halfway cannot leave
    // a changed schema under the old number.
    database.transaction([this] { migrate(database); });
}

} // namespace server

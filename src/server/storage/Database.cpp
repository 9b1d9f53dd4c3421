/*
 * Wraps one SQLite connection: statements are prepared once and reused, `transaction` makes a unit
 * that commits or rolls back, and `step` nests a smaller one in it through a savepoint. Failed
 * result codes become exceptions in `check`.
 */
#include "server/storage/Database.h"

#include "server/storage/StorageError.h"

#include <sqlite3.h>

namespace server {
namespace {

/// How long to wait for another connection that is writing.
constexpr int BusyTimeoutMs = 5000;

// SQLite enforces foreign keys only where a connection asks for it, and
// `AccountStore::removeGuest` counts on rows going with their account. In WAL mode, FULL syncs the
// log at every commit.
constexpr const char* Settings = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    PRAGMA temp_store = MEMORY;
    PRAGMA cache_size = -65536; -- KiB
    PRAGMA wal_autocheckpoint = 4000; -- pages
)";

} // namespace

Database::Database(const std::string& file)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and it must still be closed.
    connection.reset(opened);
    check(result);
    check(sqlite3_busy_timeout(opened, BusyTimeoutMs));
    runScript(Settings);
}

void Database::Close::operator()(sqlite3* open) const
{
    // This fails while statements are open; `statements` is declared after `connection` and so
    // destroyed before it.
    sqlite3_close(open);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void Database::runScript(const std::string& sql)
{
    check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before `work` has
    // begun.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // SQLite may have rolled back already; another ROLLBACK would then fail and hide the first
        // error.
        if (inTransaction())
            run("ROLLBACK");
        throw;
    }
}

void Database::step(const std::function<void()>& work)
{
    // Some failures, a full disk among them, make SQLite roll the whole transaction back.
    if (!inTransaction())
        throw StorageError("the transaction was rolled back");
    run("SAVEPOINT step");
    try {
        work();
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE.
        if (inTransaction())
            runScript("ROLLBACK TO step; RELEASE step");
        throw;
    }
    run("RELEASE step");
}

sqlite3_stmt* Database::prepared(const char* sql)
{
    // The key is the pointer, not the text: a buffer reused for other SQL would get the old
    // statement.
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(connection.get()) == 0;
}

void Database::check(int result) const
{
    if (result != SQLITE_OK)
        throw StorageError(sqlite3_errmsg(connection.get()));
}

} // namespace server

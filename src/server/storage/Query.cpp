/*
 * Wraps one run of a prepared SQLite statement: parameters are bound in order, next() steps
 * through the rows, and the column readers copy values out. A failed bind or step becomes a
 * StorageError.
 */
#include "server/storage/Query.h"

#include "server/storage/StorageError.h"

#include <sqlite3.h>

namespace server {

Query::Query(sqlite3_stmt* prepared) : statement(prepared) {}

void Query::Reset::operator()(sqlite3_stmt* finished) const
{
    // The statement is reset, not finalized, so it can run again. Clearing the bindings keeps old
    // values out of that run.
    sqlite3_reset(finished);
    sqlite3_clear_bindings(finished);
}

void Query::bind(long long value)
{
    // SQLite numbers parameters from 1, so the count is raised before use.
    check(sqlite3_bind_int64(statement.get(), ++boundCount, value) == SQLITE_OK);
}

void Query::bind(std::string_view bytes)
{
    // A null pointer would be stored as NULL.
    const char* data = bytes.empty() ? "" : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before the
    // statement runs.
    check(sqlite3_bind_blob64(statement.get(), ++boundCount, data, bytes.size(), SQLITE_TRANSIENT) ==
          SQLITE_OK);
}

bool Query::next()
{
    const int result = sqlite3_step(statement.get());
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

void Query::readColumn(int column, std::string& bytes) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    // For an empty blob SQLite gives a null pointer and a size of 0, which makes an empty range
    // here.
    bytes.assign(data, data + sqlite3_column_bytes(statement.get(), column));
}

long long Query::integerAt(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

void Query::check(bool succeeded) const
{
    if (!succeeded)
        throw StorageError(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
}

} // namespace server

#pragma once

#include "server/storage/Query.h"

#include <functional>
#include <unordered_map>

struct sqlite3;

namespace server {

/// An SQLite connection whose commits survive a power cut. For one thread at a time; every failure is a
/// `StorageError`.
class Database {
public:
    /// In place of a file's name: a database that lives and dies with the connection.
    static constexpr const char* InMemory = ":memory:";

    /// Creates the file if it is missing.
    explicit Database(const std::string& file);

    /// `sql` must be a literal: it is prepared once and known by its address. One run of it at a time.
    template <typename... Parameters>
    Query query(const char* sql, const Parameters&... parameters)
    {
        Query started(prepared(sql));
        (started.bind(parameters), ...);
        return started;
    }

    /// A `query` without a result.
    template <typename... Parameters>
    void run(const char* sql, const Parameters&... parameters)
    {
        query(sql, parameters...).next();
    }

    /// Several statements without parameters.
    void runScript(const std::string& sql);

    /// When this returns, all that `work` wrote is on the disk; when it throws, nothing is.
    void transaction(const std::function<void()>& work);

    /// A step inside a transaction, which alone is undone if it throws.
    void step(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* open) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const char* sql);
    bool inTransaction() const;
    void check(int result) const;

    std::unique_ptr<sqlite3, Close> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

} // namespace server

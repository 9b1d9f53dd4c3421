#pragma once

#include "server/storage/AccountStore.h"
#include "server/storage/AttackStore.h"
#include "server/storage/Database.h"
#include "server/storage/Ladder.h"
#include "server/storage/MatchStore.h"
#include "server/storage/ReplyLog.h"

namespace server {

/// All that the server remembers. Nothing is cached beside the database, so a rollback undoes everything.
struct Storage {
    /// Creates the tables or brings them up to date. Throws `StorageError` for a file that cannot be used.
    explicit Storage(const std::string& file);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    Database database;
    Ladder ladder{database};
    AccountStore accounts{database, ladder};
    ReplyLog replies{database};
    MatchStore matches{database};
    AttackStore attacks{database};
};

} // namespace server

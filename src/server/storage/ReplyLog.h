#pragma once

#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "server/Types.h"

#include <optional>

namespace server {

class Database;

/// Remembers each player's last reply, so that a request sent twice is carried out once.
class ReplyLog {
public:
    explicit ReplyLog(Database& database) : database(database) {}

    /// The stored reply, if this is the player's latest request.
    std::optional<Record> find(UserId user, RemoteBindPayloadBaseRef<true> request) const;

    /// Must run in the transaction that made the reply. Leave the token out: it holds the native id.
    void remember(UserId user, RemoteBindPayloadBaseRef<true> request, const Record& reply);

private:
    Database& database;
};

} // namespace server

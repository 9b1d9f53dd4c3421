#pragma once

#include "net/messages/NetExchange.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "server/Types.h"

#include <optional>

namespace server {

class Database;

/// Remembers each player's last few replies, so that a request sent twice is carried out once, even when its
/// copy comes after the requests that followed it.
class ReplyLog {
public:
    /// As many as the message layer has in flight to one peer: a copy that had to be resent may be
    /// overtaken by the others.
    static constexpr int Kept = static_cast<int>(NetExchange::MaxInFlight);

    explicit ReplyLog(Database& database) : database(database) {}

    /// The stored reply, if this is one of the player's latest requests.
    std::optional<Record> find(UserId user, RemoteBindPayloadBaseRef<true> request) const;

    /// Must run in the transaction that made the reply. Leave the token out: it holds the native id.
    void remember(UserId user, RemoteBindPayloadBaseRef<true> request, const Record& reply);

private:
    Database& database;
};

} // namespace server

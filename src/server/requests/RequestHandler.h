#pragma once

#include "server/accounts/Logins.h"
#include "server/accounts/Presence.h"
#include "server/requests/Transactions.h"

#include <span>

namespace server {

/// The server without its network: takes requests, which may hold anything, and gives their replies.
/// For one thread at a time.
class RequestHandler {
public:
    struct Incoming {
        PeerId peer = 0;
        libp::Dynamic message;
    };

    RequestHandler(Storage& storage, PromotionCodes codes)
        : storage(storage), logins(storage.accounts), transactions(storage, presence, std::move(codes))
    {
    }

    /// One reply for each request. They share a commit, which is on the disk when this returns.
    std::vector<Record> answer(std::span<const Incoming> requests);

    void disconnect(PeerId peer) { presence.leave(peer); }

private:
    using Request = RemoteBindPayloadBaseRef<true>;

    Record answerOrRefuse(const Incoming& incoming);
    Record dispatch(Request request, PeerId peer);
    Record handshake(Request request, PeerId peer);
    Record transact(Request request, PeerId peer);
    Record unsentFields(const Account& account) const;
    Record conclude(Account& account, Request request, Record reply);

    Storage& storage;
    Presence presence;
    Logins logins;
    Transactions transactions;
};

} // namespace server

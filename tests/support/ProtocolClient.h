#pragma once

#include "net/socket/IPEndPoint.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "server/Types.h"

#include <functional>

/// A reply that owns its record.
struct ServerReply {
    RemoteBindResultBaseRef<true> fields() const { return RemoteBindResultBaseRef<true>(record); }
    RemoteBindResultCode code() const { return fields().code(); }

    template <typename Kind>
    Kind ret() const
    {
        return fields().ret().cast<Kind>();
    }

    server::Record record;
};

/// A player without a game, who speaks the protocol and waits for each reply. Like the game it keeps the
/// token, and knows of its user only what the replies have brought.
class ProtocolClient {
public:
    using Dynamic = libp::Dynamic;
    using Record = server::Record;
    /// Sends a request and returns its reply.
    using Transport = std::function<Record(const Record&)>;

    /// A connection of its own, open for as long as the transport lives. An unanswered request is sent again
    /// every `retryMs`, and throws after a minute.
    static Transport overUdp(const libp::IPEndPoint& server, int retryMs = 1000);

    ProtocolClient(Transport transport, const std::string& nativeId);

    /// Has a new message key and the current token.
    Record request(RemoteBindSignal signal, Dynamic extra = {}, int category = 0);
    ServerReply send(const Record& request);
    /// Takes note of a reply that has come by another way.
    void merge(const ServerReply& reply);

    ServerReply signIn();
    ServerReply heartbeat() { return send(request(RemoteBindSignal::Heartbeat, 0LL)); }
    ServerReply search() { return invade(user().idx_match(), -1, false); }
    ServerReply skip() { return invade(user().idx_match(), -1, true); }
    ServerReply invade(server::UserId target, server::AttackId attack, bool skipping = false);
    ServerReply upload(RemoteBindUploadCategory category, Dynamic extra);
    ServerReply download(RemoteBindDownloadCategory category, Dynamic extra = {});
    ServerReply buy(RemoteBindBuyCategory category, Dynamic extra);
    ServerReply sellMonster(int slot);
    ServerReply take(RemoteBindTakeCategory category, Dynamic extra = {});

    /// Claims the clear of the current match.
    ServerReply clearMatch(int stars, int outfit = 0);

    server::ConstUser user() const { return server::ConstUser(local); }
    server::UserId id() const { return user().idx_user(); }
    RemoteBindTokenBaseRef<false> token() { return RemoteBindTokenBaseRef<false>(loginToken); }

private:
    template <typename Category>
    ServerReply call(RemoteBindSignal signal, Category category, Dynamic extra)
    {
        return send(request(signal, std::move(extra), static_cast<int>(category)));
    }

    Transport transport;
    libp::DynamicList loginToken = RemoteBindTokenBaseRef<false>::create();
    Record local;
};

/// The upload that ends an attack on this opponent, in which every attempt ended at (6.5, 3).
server::Record attackReport(const server::Record& opponent, int stars, int attempts);

#pragma once

#include "net/messages/NetCompletedRecord.h"
#include "net/messages/NetIngoingMessage.h"
#include "net/messages/NetOutgoingMessage.h"
#include "net/socket/IPEndPoint.h"

#include <list>

/// All that is known about one other endpoint. Times are in milliseconds.
struct NetContractPeer {
    /// The owner's own data; survives a reset.
    libp::Dynamic extra;
    libp::IPEndPoint endpoint;
    /// The silence after which the peer is dropped.
    long long timeout = 0;
    long long time_sent = 0;
    long long time_received = 0;
    /// When the peer is next looked at.
    long long time_due = 0;
    /// Before this, a `Hello` is a late or doubled copy of the one that opened the conversation.
    long long time_settled = 0;
    /// Whether anything has arrived from it yet.
    bool heard = false;

    std::uint32_t msg_index_next = 1;
    /// The first is in flight; the others wait their turn.
    std::list<NetOutgoingMessage> outgoing;
    std::map<std::uint32_t, NetIngoingMessage> ingoing;
    NetCompletedRecord completed;
    /// What `outgoing` and `ingoing` count against the limits.
    std::size_t buffered_bytes = 0;

    /// Starts the conversation over: no messages, and both numberings at 1.
    void reset(long long now)
    {
        time_sent = time_received = now;
        msg_index_next = 1;
        outgoing.clear();
        ingoing.clear();
        completed = {};
        buffered_bytes = 0;
    }

    bool alive(long long now) const { return time_received + timeout > now; }
};

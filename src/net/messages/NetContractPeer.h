#pragma once

#include "net/messages/NetAllowance.h"
#include "net/messages/NetIngoingMessage.h"
#include "net/messages/NetOutgoingMessage.h"
#include "net/socket/IPEndPoint.h"
#include "net/wire/NetMessageHeader.h"

#include <list>
#include <optional>
#include <set>
#include <vector>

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
    /// Whether anything has arrived from it yet.
    bool heard = false;
    /// Whether it has sent a whole message, or this side opened the conversation. Until then a `Hello` or
    /// `KeepAlive` does not keep it, and it gives way to a newcomer when the table is full.
    bool settled = true;
    /// What every datagram of the conversation carries, both ways: the cookie that the side which did not
    /// greet sent to the greeter's address, and the greeter echoed. All zero while this side, the greeter,
    /// waits for it.
    NetMessageHeader::Nonce secret{};
    /// Whether this side opened the conversation, and the number its `Hello` carries, which the cookie's
    /// `Retry` echoes: no one who does not receive at the peer's address can answer it.
    bool greeter = false;
    std::uint32_t ticket = 0;
    /// Whether the peer has sent anything that carries `secret`, and when it first did. Until then a greeter
    /// echoes the cookie.
    bool confirmed = false;
    long long time_confirmed = 0;
    /// When it was let in, while it is a newcomer; when it settled, afterwards. The oldest gives way first.
    long long time_admitted = 0;
    /// What its messages may still unpack to; a greeting does not refill it.
    NetAllowance unpacking;
    /// When each of its latest messages that a contract which only answers took, and has not answered yet,
    /// was taken, oldest first: at most `NetExchange::MaxAwaitingAnswers`.
    std::vector<long long> awaiting;

    std::uint32_t msg_index_next = 1;
    /// The first few are in flight (`NetExchange::MaxInFlight`); the others wait their turn.
    std::list<NetOutgoingMessage> outgoing;
    std::map<std::uint32_t, NetIngoingMessage> ingoing;
    /// The received messages that are done with: all up to the smallest, which is a watermark, and at most
    /// three above it. A message that is overtaken by more than that counts as done.
    std::set<std::uint32_t> completed{0};
    /// What `outgoing` and `ingoing` count against the limits, and the part of it that `ingoing` counts.
    std::size_t buffered_bytes = 0;
    std::size_t partial_bytes = 0;
    /// What its queued messages after the first count against the limits.
    std::size_t spare_queued = 0;

    /// Starts the conversation over: no messages, and both numberings at 1. What it has proved stays.
    void reset(long long now)
    {
        time_sent = time_received = now;
        msg_index_next = 1;
        outgoing.clear();
        ingoing.clear();
        completed = {0};
        buffered_bytes = 0;
        partial_bytes = 0;
        awaiting.clear();
    }

    bool alive(long long now) const { return time_received + timeout > now; }
};

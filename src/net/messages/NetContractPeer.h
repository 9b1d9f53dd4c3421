#pragma once

#include "net/messages/NetAllowance.h"
#include "net/messages/NetIngoingMessage.h"
#include "net/messages/NetOutgoingMessage.h"
#include "net/socket/IPEndPoint.h"
#include "net/wire/NetMessageHeader.h"

#include <list>
#include <optional>
#include <set>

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
    /// Whether it has sent a whole message, or this side opened the conversation. Until then a `Hello` or
    /// `KeepAlive` does not keep it.
    bool settled = true;
    /// Whether it has acknowledged a chunk sent to it, or this side opened the conversation. Until then its
    /// address may be forged, and it is sent one chunk at a time from a budget shared by all such peers.
    /// Until it is both settled and proven, it gives way to a newcomer when the table is full.
    bool proven = true;
    /// What every chunk to it carries until it is proven, chosen at random: an acknowledgement proves its
    /// address only by echoing it, which only a peer that receives at the address can do.
    NetMessageHeader::Nonce challenge{};
    /// What the `Hello` that opened the conversation carried, if one did and carried anything. A `Hello`
    /// that carries the same is a copy of it.
    std::optional<NetMessageHeader::Nonce> greeting;
    /// When it was let in, while it is a newcomer; when it settled, afterwards. The oldest gives way first.
    long long time_admitted = 0;
    /// What its messages may still unpack to; a greeting does not refill it.
    NetAllowance unpacking;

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
    }

    bool alive(long long now) const { return time_received + timeout > now; }
};

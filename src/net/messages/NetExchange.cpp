#include "net/messages/NetExchange.h"

#include <algorithm>

void NetExchange::update(long long time)
{
    now = time;
    while (!agenda.empty() && agenda.begin()->first <= now)
        update_peer(peers.at(agenda.begin()->second));
}

std::optional<long long> NetExchange::next_deadline() const
{
    return agenda.empty() ? std::nullopt : std::optional(agenda.begin()->first);
}

NetContractPeer* NetExchange::peer_get(const libp::IPEndPoint& endpoint)
{
    const auto found = peers.find(endpoint.hash());
    return found == peers.end() ? nullptr : &found->second;
}

/// Creates the record or starts it over.
NetContractPeer& NetExchange::peer_init(const libp::IPEndPoint& endpoint)
{
    NetContractPeer& peer = peers[endpoint.hash()];
    peer.endpoint = endpoint;
    peer.timeout = conf.connective ? ConnectiveTimeoutMs : PlainTimeoutMs;
    refund(peer, peer.buffered_bytes);
    peer.reset(now);
    schedule(peer, deadline_of(peer));
    return peer;
}

/// Creates the record of an unknown sender, if there is room.
NetContractPeer* NetExchange::peer_admit(const libp::IPEndPoint& endpoint)
{
    if (peers.size() >= conf.limits.peers)
        return nullptr;
    NetContractPeer& peer = peer_init(endpoint);
    peer.time_settled = now + StrayHelloMs;
    return &peer;
}

void NetExchange::peer_heard(NetContractPeer& peer)
{
    peer.time_received = now;
    if (!std::exchange(peer.heard, true))
        host.connected(peer.endpoint);
}

void NetExchange::peer_drop(NetContractPeer& peer)
{
    host.disconnected(peer.endpoint);
    const long long key = peer.endpoint.hash();
    refund(peer, peer.buffered_bytes);
    agenda.erase({peer.time_due, key});
    peers.erase(key);
}

void NetExchange::update_peer(NetContractPeer& peer)
{
    if (!peer.alive(now)) {
        peer_drop(peer);
        return;
    }
    drop_expired_message(peer);
    send_outgoing(peer);
    if (conf.connective && now > peer.time_sent + KeepAliveMs)
        send_signal(peer, NetMessageHeader(NetMessageSignal::KeepAlive));
    schedule(peer, deadline_of(peer));
}

long long NetExchange::deadline_of(const NetContractPeer& peer) const
{
    long long deadline = peer.time_received + peer.timeout;
    if (conf.connective)
        deadline = std::min(deadline, peer.time_sent + KeepAliveMs + 1);
    if (!peer.outgoing.empty())
        deadline = std::min(deadline, peer.outgoing.front().time_next);
    return deadline;
}

void NetExchange::schedule(NetContractPeer& peer, long long time)
{
    agenda.erase({peer.time_due, peer.endpoint.hash()});
    peer.time_due = time;
    agenda.emplace(time, peer.endpoint.hash());
}

bool NetExchange::has_room(const NetContractPeer& peer, std::size_t bytes) const
{
    return peer.buffered_bytes + bytes <= conf.limits.buffered_bytes_per_peer &&
           buffered + bytes <= conf.limits.buffered_bytes;
}

void NetExchange::charge(NetContractPeer& peer, std::size_t bytes)
{
    peer.buffered_bytes += bytes;
    buffered += bytes;
}

void NetExchange::refund(NetContractPeer& peer, std::size_t bytes)
{
    peer.buffered_bytes -= bytes;
    buffered -= bytes;
}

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

/// Creates the record or starts it over. A new one is settled and proven, as this side opened it.
NetContractPeer& NetExchange::peer_init(const libp::IPEndPoint& endpoint)
{
    const auto [found, created] = peers.try_emplace(endpoint.hash());
    NetContractPeer& peer = found->second;
    if (created)
        ++addresses[endpoint.get_ipv4_addr()].peers;
    peer.endpoint = endpoint;
    peer.timeout = conf.connective ? ConnectiveTimeoutMs : PlainTimeoutMs;
    refund_all(peer);
    peer.reset(now);
    schedule(peer, deadline_of(peer));
    return peer;
}

/// Creates the record of an unknown sender. A newcomer, which has not yet both sent a whole message and
/// proved its address, gives way to it: the oldest of its address when that has its share, else the oldest
/// of all when the table is full.
NetContractPeer* NetExchange::peer_admit(const libp::IPEndPoint& endpoint)
{
    const auto address = addresses.find(endpoint.get_ipv4_addr());
    if (address != addresses.end() && !address->second.newcomers.empty() &&
        address->second.newcomers.size() >= conf.limits.newcomers_per_address)
        peer_drop(peers.at(address->second.newcomers.begin()->second));
    else if (peers.size() >= conf.limits.peers && !newcomers.empty())
        peer_drop(peers.at(newcomers.begin()->second));
    if (peers.size() >= conf.limits.peers)
        return nullptr;

    NetContractPeer& peer = peer_init(endpoint);
    peer.time_settled = now + StrayHelloMs;
    peer.settled = false;
    peer_doubt(peer);
    return &peer;
}

/// Until it proves its address, the peer is a newcomer.
void NetExchange::peer_doubt(NetContractPeer& peer)
{
    peer.proven = false;
    peer.time_admitted = now;
    newcomers.emplace(now, peer.endpoint.hash());
    addresses.at(peer.endpoint.get_ipv4_addr()).newcomers.emplace(now, peer.endpoint.hash());
}

/// The peer has sent a whole message.
void NetExchange::peer_settle(NetContractPeer& peer)
{
    peer.settled = true;
    if (peer.proven)
        peer_welcome(peer);
}

/// The peer has acknowledged a chunk sent to it.
void NetExchange::peer_prove(NetContractPeer& peer)
{
    peer.proven = true;
    if (peer.settled)
        peer_welcome(peer);
}

/// The peer is a newcomer no longer, if it was one.
void NetExchange::peer_welcome(NetContractPeer& peer)
{
    const std::pair entry(peer.time_admitted, peer.endpoint.hash());
    newcomers.erase(entry);
    addresses.at(peer.endpoint.get_ipv4_addr()).newcomers.erase(entry);
}

void NetExchange::peer_heard(NetContractPeer& peer)
{
    peer.time_received = now;
    if (!std::exchange(peer.heard, true))
        host.connected(peer.endpoint);
}

void NetExchange::peer_drop(NetContractPeer& peer)
{
    notify_disconnected(peer);
    peer_welcome(peer);
    const long long key = peer.endpoint.hash();
    refund_all(peer);
    if (const auto address = addresses.find(peer.endpoint.get_ipv4_addr()); --address->second.peers == 0)
        addresses.erase(address);
    agenda.erase({peer.time_due, key});
    peers.erase(key);
}

/// The host hears of every record that goes, before it goes.
void NetExchange::notify_disconnected(NetContractPeer& peer)
{
    host.disconnected(peer.endpoint);
}

void NetExchange::update_peer(NetContractPeer& peer)
{
    if (!peer.alive(now)) {
        peer_drop(peer);
        return;
    }
    drop_expired_message(peer);
    send_outgoing(peer);
    if (conf.connective && peer.proven && now > peer.time_sent + KeepAliveMs)
        send_signal(peer, NetMessageHeader(NetMessageSignal::KeepAlive));
    schedule(peer, deadline_of(peer));
}

long long NetExchange::deadline_of(const NetContractPeer& peer) const
{
    long long deadline = peer.time_received + peer.timeout;
    if (conf.connective && peer.proven)
        deadline = std::min(deadline, peer.time_sent + KeepAliveMs + 1);
    for (const NetOutgoingMessage& message : peer.outgoing) {
        if (!in_window(peer, message))
            break;
        deadline = std::min(deadline, message.time_next);
    }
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

bool NetExchange::has_partial_room(const NetContractPeer& peer, std::size_t bytes) const
{
    return has_room(peer, bytes) && peer.partial_bytes + bytes <= conf.limits.partial_bytes_per_peer &&
           addresses.at(peer.endpoint.get_ipv4_addr()).partial_bytes + bytes <=
               conf.limits.partial_bytes_per_address;
}

void NetExchange::charge_partial(NetContractPeer& peer, std::size_t bytes)
{
    charge(peer, bytes);
    peer.partial_bytes += bytes;
    addresses.at(peer.endpoint.get_ipv4_addr()).partial_bytes += bytes;
}

void NetExchange::refund_partial(NetContractPeer& peer, std::size_t bytes)
{
    refund(peer, bytes);
    peer.partial_bytes -= bytes;
    addresses.at(peer.endpoint.get_ipv4_addr()).partial_bytes -= bytes;
}

void NetExchange::refund_all(NetContractPeer& peer)
{
    refund_partial(peer, peer.partial_bytes);
    refund(peer, peer.buffered_bytes);
}

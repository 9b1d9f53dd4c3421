#include "net/messages/NetExchange.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// A settled peer that has sent no whole message for this long is idle: at a full address it gives way to a
/// new one there. A flood of new sockets cannot push out those that are in use.
constexpr long long IdleMs = 10'000;

} // namespace

NetExchange::NetExchange(const NetContractConf& conf, Host& host) : conf(conf), host(host)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
    randombytes_buf(cookie_key.data(), cookie_key.size());
}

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

/// Creates the record or starts it over. A new one is settled, as this side opened it.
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

/// Creates the record of an unknown sender that has proved its address. A newcomer, which has not yet sent
/// a whole message, gives way to it: the oldest of its address when that has its share of newcomers or
/// of peers, else the oldest of all when the table is full. At an address that has its share of peers and
/// no newcomer, the peer that has gone longest without sending a whole message gives way, if it is idle.
NetContractPeer* NetExchange::peer_admit(const libp::IPEndPoint& endpoint)
{
    if (!make_place(endpoint))
        return nullptr;
    NetContractPeer& peer = peer_init(endpoint);
    peer.settled = false;
    peer_doubt(peer);
    return &peer;
}

/// Whether a record of the endpoint has a place, once a newcomer has given way if one must.
bool NetExchange::make_place(const libp::IPEndPoint& endpoint)
{
    const NetContractLimits& limits = conf.limits;
    const auto found = addresses.find(endpoint.get_ipv4_addr());
    const Address* address = found == addresses.end() ? nullptr : &found->second;
    const bool crowded = address && address->peers >= limits.peers_per_address;
    if (address && !address->newcomers.empty() &&
        (crowded || address->newcomers.size() >= limits.newcomers_per_address))
        peer_drop(peers.at(yielding_newcomer(*address)));
    else if (crowded && (address->settled.empty() || address->settled.begin()->first + IdleMs > now))
        return false;
    else if (crowded)
        peer_drop(peers.at(address->settled.begin()->second));
    else if (peers.size() >= limits.peers && !newcomers.empty())
        peer_drop(peers.at(newcomers.begin()->second));
    return peers.size() < limits.peers;
}

/// Of the address's newcomers, the one that holds the most queued and half-received bytes, if one of the
/// few that hold most is a newcomer; else the oldest. So sockets that ask much and acknowledge nothing give
/// way before a new player of their address, whose first reply holds little.
long long NetExchange::yielding_newcomer(const Address& address) const
{
    constexpr int Tries = 8;
    int tried = 0;
    for (auto holder = address.holders.rbegin(); holder != address.holders.rend() && tried++ < Tries;
         ++holder) {
        const NetContractPeer& peer = peers.at(holder->second);
        if (!peer.settled)
            return holder->second;
    }
    return address.newcomers.begin()->second;
}

/// Until it has sent a whole message, the peer is a newcomer.
void NetExchange::peer_doubt(NetContractPeer& peer)
{
    peer.time_admitted = now;
    newcomers.emplace(now, peer.endpoint.hash());
    addresses.at(peer.endpoint.get_ipv4_addr()).newcomers.emplace(now, peer.endpoint.hash());
}

/// The peer has sent a whole message.
void NetExchange::peer_settle(NetContractPeer& peer)
{
    if (!std::exchange(peer.settled, true))
        peer_welcome(peer);
}

/// The newcomer is one no longer.
void NetExchange::peer_welcome(NetContractPeer& peer)
{
    const std::pair entry(peer.time_admitted, peer.endpoint.hash());
    newcomers.erase(entry);
    addresses.at(peer.endpoint.get_ipv4_addr()).newcomers.erase(entry);
    peer_join(peer);
}

/// Counts a peer that is no newcomer, and makes room for newcomers if it is one too many.
void NetExchange::peer_join(NetContractPeer& peer)
{
    peer.time_admitted = now;
    const std::uint32_t ip = peer.endpoint.get_ipv4_addr();
    Newcomers& ofAddress = addresses.at(ip).settled;
    ofAddress.emplace(now, peer.endpoint.hash());
    rerank(crowds, ip, ofAddress.size() - 1, ofAddress.size());
    ++settled;
    make_room(peer);
}

/// A settled peer has sent a whole message: of its address, it is the last to give way.
void NetExchange::peer_active(NetContractPeer& peer)
{
    if (!peer.settled)
        return;
    Newcomers& ofAddress = addresses.at(peer.endpoint.get_ipv4_addr()).settled;
    ofAddress.erase({peer.time_admitted, peer.endpoint.hash()});
    peer.time_admitted = now;
    ofAddress.emplace(now, peer.endpoint.hash());
}

/// Forgets the peer as a newcomer or as settled, whichever it is.
void NetExchange::peer_leave(NetContractPeer& peer)
{
    const std::pair entry(peer.time_admitted, peer.endpoint.hash());
    const std::uint32_t ip = peer.endpoint.get_ipv4_addr();
    Address& address = addresses.at(ip);
    if (!peer.settled) {
        newcomers.erase(entry);
        address.newcomers.erase(entry);
    } else if (address.settled.erase(entry) > 0) {
        rerank(crowds, ip, address.settled.size() + 1, address.settled.size());
        --settled;
    }
}

template <typename Key>
void NetExchange::rerank(std::set<std::pair<std::size_t, Key>>& ranking, Key key, std::size_t before,
                         std::size_t after)
{
    ranking.erase({before, key});
    if (after > 0)
        ranking.emplace(after, key);
}

/// Past the settled peers' share of the table, the address with the most of them gives up its oldest, so
/// that no address, however many it proves, keeps the others out.
void NetExchange::make_room(const NetContractPeer& settledNow)
{
    if (settled <= conf.limits.settled_peers)
        return;
    for (auto crowd = crowds.rbegin(); crowd != crowds.rend(); ++crowd) {
        for (const auto& [time, key] : addresses.at(crowd->second).settled) {
            if (key != settledNow.endpoint.hash()) {
                peer_drop(peers.at(key));
                return;
            }
        }
    }
}

/// Unpredictable to anyone who does not receive what carries it.
NetMessageHeader::Nonce NetExchange::fresh_nonce() const
{
    NetMessageHeader::Nonce nonce;
    if (conf.random) {
        conf.random(nonce);
        return nonce;
    }
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium does not start");
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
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
    peer_leave(peer);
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
    // A greeter that has no answer yet greets again instead.
    if (conf.connective && now > peer.time_sent + KeepAliveMs) {
        if (peer.confirmed)
            send_signal(peer, NetMessageHeader(NetMessageSignal::KeepAlive));
        else
            send_hello(peer);
    }
    schedule(peer, deadline_of(peer));
}

long long NetExchange::deadline_of(const NetContractPeer& peer) const
{
    long long deadline = peer.time_received + peer.timeout;
    if (conf.connective)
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

/// Whether the peer may hold `bytes` more of queued or half-received messages, once others have given way
/// if the room of all is short.
bool NetExchange::has_room(const NetContractPeer& peer, std::size_t bytes)
{
    if (peer.buffered_bytes + bytes > conf.limits.buffered_bytes_per_peer)
        return false;
    while (buffered + bytes > conf.limits.buffered_bytes) {
        if (!give_way(peer, bytes))
            return false;
    }
    return true;
}

/// The address that holds the most, and of it the peer that holds the most, gives up something: so no few
/// addresses, nor a few peers of one, keep the others from being sent or sending long messages. One that
/// has nothing to give up, or is the peer that needs the room, leaves it to the next few that hold most,
/// and when none of those can, the peer that holds the most queued gives up a queued message: uploads in
/// progress on many addresses do not shield a flood of replies that nobody acknowledges.
bool NetExchange::give_way(const NetContractPeer& peer, std::size_t bytes)
{
    constexpr int Tries = 4;
    int addressesTried = 0;
    for (auto address = holdings.rbegin(); address != holdings.rend() && addressesTried++ < Tries;
         ++address) {
        const Holders& holders = addresses.at(address->second).holders;
        int peersTried = 0;
        for (auto holder = holders.rbegin(); holder != holders.rend() && peersTried++ < Tries; ++holder) {
            if (holder->second != peer.endpoint.hash() && give_up_something(peers.at(holder->second)))
                return true;
        }
    }
    return give_up_queued(peer, bytes);
}

/// Of the few peers that hold the most queued behind the message that they are sent first, the first
/// that holds more there than the peer that needs the room would hold queued gives up its latest: a flood
/// of replies that nobody acknowledges costs those who ask for it, and a player's reply stays.
bool NetExchange::give_up_queued(const NetContractPeer& peer, std::size_t bytes)
{
    constexpr int Tries = 4;
    const std::size_t wanted = peer.buffered_bytes - peer.partial_bytes + bytes;
    int tried = 0;
    for (auto queuer = queuers.rbegin(); queuer != queuers.rend() && tried++ < Tries; ++queuer) {
        if (queuer->first <= wanted)
            return false;
        if (queuer->second != peer.endpoint.hash()) {
            NetContractPeer& holder = peers.at(queuer->second);
            finish_outgoing(holder, std::prev(holder.outgoing.end()));
            return true;
        }
    }
    return false;
}

/// Its oldest half-received message if that can be given up, otherwise its latest queued message. What is
/// given up counts as done.
bool NetExchange::give_up_something(NetContractPeer& holder)
{
    if (give_up_partial(holder))
        return true;
    if (holder.outgoing.empty())
        return false;
    finish_outgoing(holder, std::prev(holder.outgoing.end()));
    return true;
}

/// Its oldest half-received message, if its sender has made all its passes since its first chunk came. A
/// message that may still be on its way is never given up, so an upload in progress is not traded for one
/// that starts after it.
bool NetExchange::give_up_partial(NetContractPeer& holder)
{
    constexpr long long ArrivingMs = (MaxPasses + 1) * ResendMs;
    const auto oldest = std::ranges::min_element(holder.ingoing, {},
                                                 [](const auto& entry) { return entry.second.time_first; });
    if (oldest == holder.ingoing.end() || oldest->second.time_first + ArrivingMs > now)
        return false;
    finish_ingoing(holder, oldest->first);
    return true;
}

void NetExchange::charge(NetContractPeer& peer, std::size_t bytes)
{
    const std::uint32_t ip = peer.endpoint.get_ipv4_addr();
    Address& address = addresses.at(ip);
    const long long key = peer.endpoint.hash();
    rerank(address.holders, key, peer.buffered_bytes, peer.buffered_bytes + bytes);
    rerank(holdings, ip, address.held_bytes, address.held_bytes + bytes);
    peer.buffered_bytes += bytes;
    address.held_bytes += bytes;
    buffered += bytes;
}

void NetExchange::rank_queued(NetContractPeer& peer, std::size_t spare)
{
    rerank(queuers, peer.endpoint.hash(), std::exchange(peer.spare_queued, spare), spare);
}

void NetExchange::refund(NetContractPeer& peer, std::size_t bytes)
{
    const std::uint32_t ip = peer.endpoint.get_ipv4_addr();
    Address& address = addresses.at(ip);
    const long long key = peer.endpoint.hash();
    rerank(address.holders, key, peer.buffered_bytes, peer.buffered_bytes - bytes);
    rerank(holdings, ip, address.held_bytes, address.held_bytes - bytes);
    peer.buffered_bytes -= bytes;
    address.held_bytes -= bytes;
    buffered -= bytes;
}

/// Whether the peer may hold `bytes` more of half-received messages, within its own bound and its
/// address's, and in the half-received room of all and the room of all once others have given way. What
/// the half-received room leaves of the room of all is for queued replies.
bool NetExchange::make_partial_room(const NetContractPeer& peer, std::size_t bytes)
{
    const NetContractLimits& limits = conf.limits;
    const Address& own = addresses.at(peer.endpoint.get_ipv4_addr());
    if (peer.partial_bytes + bytes > limits.partial_bytes_per_peer ||
        own.partial_bytes + bytes > limits.partial_bytes_per_address)
        return false;
    while (partial + bytes > limits.partial_bytes) {
        if (!give_way_partial(peer))
            return false;
    }
    return has_room(peer, bytes);
}

/// Of the few addresses that hold the most half-received bytes, and of each the few peers that hold the
/// most, the first that can gives up its oldest half-received message. A peer never gives way to itself.
bool NetExchange::give_way_partial(const NetContractPeer& peer)
{
    constexpr int Tries = 4;
    int addressesTried = 0;
    for (auto address = partial_holdings.rbegin();
         address != partial_holdings.rend() && addressesTried++ < Tries; ++address) {
        const Holders& holders = addresses.at(address->second).partial_holders;
        int peersTried = 0;
        for (auto holder = holders.rbegin(); holder != holders.rend() && peersTried++ < Tries; ++holder) {
            if (holder->second != peer.endpoint.hash() && give_up_partial(peers.at(holder->second)))
                return true;
        }
    }
    return false;
}

void NetExchange::charge_partial(NetContractPeer& peer, std::size_t bytes)
{
    charge(peer, bytes);
    rank_partial(peer, peer.partial_bytes + bytes);
}

void NetExchange::refund_partial(NetContractPeer& peer, std::size_t bytes)
{
    refund(peer, bytes);
    rank_partial(peer, peer.partial_bytes - bytes);
}

/// The peer's half-received bytes become `after`, and so its address's and the count of all change too.
void NetExchange::rank_partial(NetContractPeer& peer, std::size_t after)
{
    const std::uint32_t ip = peer.endpoint.get_ipv4_addr();
    Address& address = addresses.at(ip);
    const std::size_t addressAfter = address.partial_bytes - peer.partial_bytes + after;
    rerank(address.partial_holders, peer.endpoint.hash(), peer.partial_bytes, after);
    rerank(partial_holdings, ip, address.partial_bytes, addressAfter);
    partial = partial - peer.partial_bytes + after;
    address.partial_bytes = addressAfter;
    peer.partial_bytes = after;
}

void NetExchange::refund_all(NetContractPeer& peer)
{
    refund_partial(peer, peer.partial_bytes);
    refund(peer, peer.buffered_bytes);
    rank_queued(peer, 0);
}

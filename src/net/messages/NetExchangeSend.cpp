#include "foundation/log.h"
#include "net/messages/NetExchange.h"
#include "net/socket/UdpSocket.h"

#include <algorithm>
#include <cstring>

namespace {

/// What a queued message counts against the limits: the block that holds its body, and roughly its
/// bookkeeping.
std::size_t costOf(const NetMessageBody& body)
{
    constexpr std::size_t Overhead = 512;
    return body.held_bytes() + Overhead;
}

} // namespace

void NetExchange::send(const libp::IPEndPoint& to, const libp::Dynamic& payload, long long time)
{
    std::optional<NetMessageBody> encoded;
    try {
        encoded.emplace(payload);
    } catch (...) {
        send(to, nullptr, time);
        throw;
    }
    send(to, &*encoded, time);
}

void NetExchange::send(const libp::IPEndPoint& to, const NetMessageBody* body, long long time)
{
    now = time;
    if (!body) {
        // A message that cannot be encoded still opens the conversation, as the greeting comes first.
        if (to.hash() != 0 && !peer_get(to) && !conf.answers_only)
            send_hello(open_conversation(to));
        return;
    }
    if (to.hash() != 0) {
        handle_pending_message(to, *body);
    } else if (conf.connective) {
        for (const auto& [key, peer] : peers)
            handle_pending_message(peer.endpoint, *body);
    }
}

void NetExchange::disconnect_all()
{
    for (auto& [key, peer] : peers)
        send_signal(peer, NetMessageHeader(NetMessageSignal::Disconnect));
}

void NetExchange::handle_pending_message(const libp::IPEndPoint& to, const NetMessageBody& body)
{
    NetContractPeer* peer = peer_get(to);
    if (!peer) {
        // Whoever it answers has gone: a new conversation would be one that this side opened.
        if (conf.answers_only) {
            libp::log("NetContract::send() no conversation with %0", to.make_str(true));
            return;
        }
        peer = &open_conversation(to);
    }

    // What a contract that only answers sends a peer answers its oldest message that waits.
    if (conf.answers_only && !peer->awaiting.empty())
        peer->awaiting.erase(peer->awaiting.begin());
    const bool exempt = peer->outgoing.empty() && body.chunk_count() == 1;
    if (!exempt && !has_room(*peer, costOf(body))) {
        libp::log("NetContract::send() no room for a message to %0", to.make_str(true));
        return;
    }
    peer->outgoing.push_back({.msg_index = peer->msg_index_next++,
                              .body = body,
                              .acknowledged = std::vector<bool>(body.chunk_count())});
    charge(*peer, costOf(body));
    requeue(*peer);
    send_outgoing(*peer);
}

/// A record of an endpoint that this side greets.
NetContractPeer& NetExchange::open_conversation(const libp::IPEndPoint& to)
{
    NetContractPeer& peer = peer_init(to);
    peer_join(peer);
    greet(peer);
    return peer;
}

/// Makes the passes that are due for the messages in flight, gives up those that have had all theirs, and
/// starts the next ones.
void NetExchange::send_outgoing(NetContractPeer& peer)
{
    for (auto message = peer.outgoing.begin(); message != peer.outgoing.end() && in_window(peer, *message);)
        message = send_message(peer, *message) ? std::next(message) : finish_outgoing(peer, message);
    if (const long long deadline = deadline_of(peer); deadline < peer.time_due)
        schedule(peer, deadline);
}

/// False when the message has used up its passes. Until the peer has answered its greeting, a pass
/// greets it again instead; until it has answered with the conversation's value, a pass echoes the cookie
/// before the chunks, in case the echo was lost.
bool NetExchange::send_message(NetContractPeer& peer, NetOutgoingMessage& message)
{
    if (now < message.time_next)
        return true;
    if (message.send_count >= MaxPasses)
        return false;
    peer.time_sent = now;
    message.time_next = now + ResendMs;
    ++message.send_count;
    if (!peer.confirmed && &message == &peer.outgoing.front())
        send_hello(peer);
    if (peer.secret == NetMessageHeader::Nonce{})
        return true;

    NetMessageHeader header;
    header.type(NetMessageType::Chunk);
    header.msg_index(message.msg_index);
    header.chunk_count(message.body.chunk_count());
    header.nonce(peer.secret);
    for (std::uint16_t index = 0; index < header.chunk_count(); ++index) {
        header.chunk_index(index);
        if (!message.acknowledged[index] && !route(peer.endpoint, header, message.body.chunk(index)))
            break;
    }
    return true;
}

/// Opens a conversation with a number of its own, which the peer's cookie comes back with. The first pass
/// of the first message greets.
void NetExchange::greet(NetContractPeer& peer)
{
    peer.greeter = true;
    peer.confirmed = false;
    peer.secret = {};
    do {
        const NetMessageHeader::Nonce random = fresh_nonce();
        std::memcpy(&peer.ticket, random.data(), sizeof peer.ticket);
    } while (peer.ticket == 0);
}

/// A greeting before the cookie has come, and its echo afterwards.
void NetExchange::send_hello(NetContractPeer& peer)
{
    NetMessageHeader hello(NetMessageSignal::Hello, peer.ticket);
    hello.nonce(peer.secret);
    peer.time_sent = now;
    route(peer.endpoint, hello, {});
}

/// A new conversation with the same peer: what it was sent or was sending goes, and what this side still
/// has to send is numbered from 1 again and sent whole.
void NetExchange::start_over(NetContractPeer& peer)
{
    while (!peer.ingoing.empty())
        finish_ingoing(peer, peer.ingoing.begin()->first);
    peer.completed = {0};
    peer.msg_index_next = 1;
    for (NetOutgoingMessage& message : peer.outgoing) {
        message.msg_index = peer.msg_index_next++;
        message.acknowledged.assign(message.acknowledged.size(), false);
        message.send_count = 0;
        message.time_next = now;
    }
}

std::list<NetOutgoingMessage>::iterator
NetExchange::finish_outgoing(NetContractPeer& peer, std::list<NetOutgoingMessage>::iterator message)
{
    refund(peer, costOf(message->body));
    const auto next = peer.outgoing.erase(message);
    requeue(peer);
    return next;
}

/// Ranks the peer by what it holds queued behind its first message, which is what it may give up for others.
void NetExchange::requeue(NetContractPeer& peer)
{
    const std::size_t queued = peer.buffered_bytes - peer.partial_bytes;
    rank_queued(peer, peer.outgoing.empty() ? 0 : queued - costOf(peer.outgoing.front().body));
}

/// The first message and those up to three above it, so that the peer, which remembers at most three
/// messages above all that it is done with, never takes the first for done before it has it. While the
/// conversation waits for its cookie, only the first, whose passes greet.
bool NetExchange::in_window(const NetContractPeer& peer, const NetOutgoingMessage& message)
{
    const std::uint32_t ahead = message.msg_index - peer.outgoing.front().msg_index;
    return ahead < (peer.secret != NetMessageHeader::Nonce{} ? MaxInFlight : 1);
}

/// Acts on a `MessageReceived` or `ChunkReceived`.
void NetExchange::acknowledge(NetContractPeer& peer, const NetMessageHeader& header)
{
    const auto message = std::ranges::find(peer.outgoing, header.msg_index(), &NetOutgoingMessage::msg_index);
    if (message == peer.outgoing.end() || message->send_count == 0)
        return;
    if (header.signal() == NetMessageSignal::MessageReceived) {
        finish_outgoing(peer, message);
        send_outgoing(peer);
    } else if (auto& acknowledged = message->acknowledged; header.chunk_index() < acknowledged.size()) {
        acknowledged[header.chunk_index()] = true;
    }
}

void NetExchange::send_signal(NetContractPeer& peer, NetMessageHeader header)
{
    header.nonce(peer.secret);
    peer.time_sent = now;
    route(peer.endpoint, header, {});
}

/// Sends a chunk or signal directly, or by way of the broker if there is one.
bool NetExchange::route(const libp::IPEndPoint& to, NetMessageHeader header, std::string_view payload)
{
    if (!conf.broker() || to == conf.broker_addr)
        return transmit(to, header, payload);

    header.type(header.type() == NetMessageType::Chunk ? NetMessageType::ChunkToBroker
                                                       : NetMessageType::SignalToBroker);
    header.redirect_endpoint(to);
    return transmit(conf.broker_addr, header, payload);
}

bool NetExchange::transmit(const libp::IPEndPoint& to, const NetMessageHeader& header,
                           std::string_view payload)
{
    std::array<char, libp::UdpSocket::Mtu> datagram;
    std::size_t length = header.bytes().copy(datagram.data(), NetMessageHeader::Size);
    length += payload.copy(datagram.data() + length, NetMessageBody::ChunkSize);
    return host.transmit(to, {datagram.data(), length});
}

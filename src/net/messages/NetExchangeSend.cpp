#include "foundation/log.h"
#include "net/messages/NetExchange.h"
#include "net/socket/UdpSocket.h"

#include <algorithm>

namespace {

/// What a queued message counts against the limits: its bytes, and roughly its bookkeeping.
std::size_t costOf(const NetMessageBody& body)
{
    constexpr std::size_t Overhead = 512;
    return body.bytes().size() + Overhead;
}

} // namespace

void NetExchange::send(const libp::IPEndPoint& to, const libp::Dynamic& payload, long long time,
                       bool secondary)
{
    now = time;
    const NetMessageBody body(payload);
    if (to.hash() != 0) {
        handle_pending_message(to, body, secondary);
    } else if (conf.connective) {
        for (const auto& [key, peer] : peers)
            handle_pending_message(peer.endpoint, body, secondary);
    }
}

void NetExchange::disconnect_all()
{
    for (auto& [key, peer] : peers)
        send_signal(peer, NetMessageHeader(NetMessageSignal::Disconnect));
}

void NetExchange::handle_pending_message(const libp::IPEndPoint& to, const NetMessageBody& body,
                                         bool secondary)
{
    NetContractPeer* peer = peer_get(to);
    if (!peer) {
        // An answer to a peer that has gone takes a place as an unknown sender would.
        if (conf.answers_only && !make_place(to)) {
            libp::log("NetContract::send() no place for a peer at %0", to.make_str(true));
            return;
        }
        peer = &peer_init(to);
        // Whoever it answers has gone, perhaps by a forged farewell: the address is still unproven.
        if (conf.answers_only)
            peer_doubt(*peer);
        else
            peer_join(*peer);
        // Its random value tells a new conversation from a late copy of this greeting.
        NetMessageHeader hello(NetMessageSignal::Hello);
        hello.nonce(fresh_nonce());
        send_signal(*peer, hello);
    }

    const bool exempt = peer->outgoing.empty() && body.chunk_count() == 1;
    if (!exempt && !has_room(*peer, costOf(body))) {
        libp::log("NetContract::send() no room for a message to %0", to.make_str(true));
        return;
    }
    peer->outgoing.push_back({.msg_index = peer->msg_index_next++,
                              .body = body,
                              .acknowledged = std::vector<bool>(body.chunk_count()),
                              .time_queued = now,
                              .secondary = secondary});
    charge(*peer, costOf(body));
    send_outgoing(*peer);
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

/// False when the message has used up its passes.
bool NetExchange::send_message(NetContractPeer& peer, NetOutgoingMessage& message)
{
    if (now < message.time_next)
        return true;
    if (message.send_count >= (peer.proven ? MaxPasses : UnprovenPasses))
        return false;
    peer.time_sent = now;
    message.time_next = now + ResendMs;
    ++message.send_count;

    NetMessageHeader header;
    header.type(NetMessageType::Chunk);
    header.msg_index(message.msg_index);
    header.chunk_count(message.body.chunk_count());
    if (!peer.proven) {
        send_probe(peer, message, header);
        // An empty budget costs a pass only to a peer that has not spoken since the message was queued: what
        // forged requests ask for is soon given up, while a client that waits keeps its three chances.
        if (message.unpaid && has_spoken(peer, message))
            --message.send_count;
        return true;
    }
    for (std::uint16_t index = 0; index < header.chunk_count(); ++index) {
        header.chunk_index(index);
        if (!message.acknowledged[index] && !route(peer.endpoint, header, message.body.chunk(index)))
            break;
    }
    return true;
}

/// Sends the first chunk not yet acknowledged, if the budget of all unproven peers allows.
void NetExchange::send_probe(NetContractPeer& peer, NetOutgoingMessage& message, NetMessageHeader& header)
{
    const auto index = probe_of(message);
    if (!index)
        return;
    const std::string_view chunk = message.body.chunk(*index);
    message.unpaid = !can_pay_probe(peer, message, chunk);
    if (message.unpaid)
        return;

    const double bytes = NetMessageHeader::Size + static_cast<double>(chunk.size());
    unproven.spend(bytes);
    if (message.secondary)
        unproven_secondary.spend(bytes);
    header.chunk_index(*index);
    header.nonce(peer.challenge);
    route(peer.endpoint, header, chunk);
}

std::optional<std::uint16_t> NetExchange::probe_of(const NetOutgoingMessage& message)
{
    const auto first = std::ranges::find(message.acknowledged, false);
    if (first == message.acknowledged.end())
        return std::nullopt;
    return static_cast<std::uint16_t>(first - message.acknowledged.begin());
}

/// Half the budget is kept for peers that have spoken since the message was queued, as a real client's
/// keep-alive does while it waits: a forged request, whose address never speaks again, cannot take it.
/// Secondary messages are paid from their share of it as well, so that the answers which sign a player in
/// never wait behind those to forged requests, which the server sends as secondary; half of that share is
/// kept in the same way.
bool NetExchange::can_pay_probe(const NetContractPeer& peer, const NetOutgoingMessage& message,
                                std::string_view chunk)
{
    const double bytes = NetMessageHeader::Size + static_cast<double>(chunk.size());
    const auto perSecond = static_cast<double>(conf.limits.unproven_bytes_per_second);
    const auto share = static_cast<double>(conf.limits.unproven_secondary_bytes_per_second);
    const bool spoken = has_spoken(peer, message);
    if (message.secondary && unproven_secondary.refill(now, share, share) - (spoken ? 0 : share / 2) < bytes)
        return false;
    return unproven.refill(now, perSecond, perSecond) - (spoken ? 0 : perSecond / 2) >= bytes;
}

bool NetExchange::has_spoken(const NetContractPeer& peer, const NetOutgoingMessage& message)
{
    return peer.time_received > message.time_queued;
}

/// An unproven peer that speaks while its last pass found the budget empty has its next pass at once, if
/// the budget can pay for it now.
void NetExchange::resume_unpaid(NetContractPeer& peer)
{
    if (peer.proven || peer.outgoing.empty() || !peer.outgoing.front().unpaid)
        return;
    NetOutgoingMessage& message = peer.outgoing.front();
    const auto index = probe_of(message);
    if (!index || !can_pay_probe(peer, message, message.body.chunk(*index)))
        return;
    message.time_next = now;
    send_outgoing(peer);
}

std::list<NetOutgoingMessage>::iterator
NetExchange::finish_outgoing(NetContractPeer& peer, std::list<NetOutgoingMessage>::iterator message)
{
    refund(peer, costOf(message->body));
    return peer.outgoing.erase(message);
}

/// A peer that has not proved its address has one message in flight. Any other has the first and those up
/// to three above it, so that the peer, which remembers at most three messages above all that it is done
/// with, never takes the first for done before it has it.
bool NetExchange::in_window(const NetContractPeer& peer, const NetOutgoingMessage& message)
{
    const std::uint32_t ahead = message.msg_index - peer.outgoing.front().msg_index;
    return ahead < (peer.proven ? MaxInFlight : 1);
}

/// Acts on a `MessageReceived` or `ChunkReceived`. Of a peer that has not proved its address, only one
/// that proves it counts.
void NetExchange::acknowledge(NetContractPeer& peer, const NetMessageHeader& header)
{
    const auto message = std::ranges::find(peer.outgoing, header.msg_index(), &NetOutgoingMessage::msg_index);
    if (message == peer.outgoing.end() || message->send_count == 0)
        return;
    // An unproven peer has only its first message in flight.
    const bool proving = !peer.proven;
    if (proving && (message != peer.outgoing.begin() || !prove(peer, *message, header)))
        return;

    if (header.signal() == NetMessageSignal::MessageReceived) {
        finish_outgoing(peer, message);
        send_outgoing(peer);
    } else if (auto& acknowledged = message->acknowledged; header.chunk_index() < acknowledged.size()) {
        acknowledged[header.chunk_index()] = true;
        if (proving)
            send_outgoing(peer);
    }
}

/// An acknowledgement that echoes the peer's challenge shows that the peer's address is its own: only a
/// chunk sent there carried it. What it has not had yet then goes at once.
bool NetExchange::prove(NetContractPeer& peer, NetOutgoingMessage& message, const NetMessageHeader& header)
{
    if (header.nonce() != peer.challenge)
        return false;
    peer_prove(peer);
    message.time_next = now;
    return true;
}

/// An acknowledgement echoes the random value of the chunk it answers.
void NetExchange::send_acknowledgement(NetContractPeer& peer, NetMessageHeader acknowledgement,
                                       const NetMessageHeader& chunk)
{
    acknowledgement.nonce(chunk.nonce());
    send_signal(peer, acknowledgement);
}

void NetExchange::send_signal(NetContractPeer& peer, const NetMessageHeader& header)
{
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

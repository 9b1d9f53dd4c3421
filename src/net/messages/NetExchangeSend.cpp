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

void NetExchange::send(const libp::IPEndPoint& to, const libp::Dynamic& payload, long long time)
{
    now = time;
    const NetMessageBody body(payload);
    if (to.hash() != 0) {
        handle_pending_message(to, body);
    } else if (conf.connective) {
        for (const auto& [key, peer] : peers)
            handle_pending_message(peer.endpoint, body);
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
        peer = &peer_init(to);
        send_signal(*peer, NetMessageHeader(NetMessageSignal::Hello));
    }

    const bool exempt = peer->outgoing.empty() && body.chunk_count() == 1;
    if (!exempt && !has_room(*peer, costOf(body))) {
        libp::log("NetContract::send() no room for a message to %0", to.make_str(true));
        return;
    }
    peer->outgoing.push_back({.msg_index = peer->msg_index_next++,
                              .body = body,
                              .acknowledged = std::vector<bool>(body.chunk_count())});
    charge(*peer, costOf(body));
    send_outgoing(*peer);
}

/// Makes the pass that is due for the message in flight, or gives it up and starts the next.
void NetExchange::send_outgoing(NetContractPeer& peer)
{
    while (!peer.outgoing.empty() && !send_message(peer, peer.outgoing.front()))
        finish_outgoing(peer);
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
        return true;
    }
    for (std::uint16_t index = 0; index < header.chunk_count(); ++index) {
        header.chunk_index(index);
        if (!message.acknowledged[index] && !route(peer.endpoint, header, message.body.chunk(index)))
            break;
    }
    return true;
}

/// Sends the first chunk not yet acknowledged, if the budget of all unproven peers allows. A pass without
/// it still counts, so that what forged requests ask for is soon given up.
void NetExchange::send_probe(NetContractPeer& peer, NetOutgoingMessage& message, NetMessageHeader& header)
{
    const auto first = std::ranges::find(message.acknowledged, false);
    if (first == message.acknowledged.end())
        return;
    const auto index = static_cast<std::uint16_t>(first - message.acknowledged.begin());
    const std::string_view chunk = message.body.chunk(index);
    const double bytes = NetMessageHeader::Size + static_cast<double>(chunk.size());
    const auto perSecond = static_cast<double>(conf.limits.unproven_bytes_per_second);
    if (unproven.refill(now, perSecond, perSecond) < bytes)
        return;

    unproven.spend(bytes);
    header.chunk_index(index);
    message.probe = index;
    route(peer.endpoint, header, chunk);
}

void NetExchange::finish_outgoing(NetContractPeer& peer)
{
    refund(peer, costOf(peer.outgoing.front().body));
    peer.outgoing.pop_front();
}

/// Acts on a `MessageReceived` or `ChunkReceived`.
void NetExchange::acknowledge(NetContractPeer& peer, const NetMessageHeader& header)
{
    if (peer.outgoing.empty() || peer.outgoing.front().msg_index != header.msg_index())
        return;
    const bool proving = !peer.proven && prove(peer, peer.outgoing.front(), header);

    if (header.signal() == NetMessageSignal::MessageReceived) {
        finish_outgoing(peer);
        send_outgoing(peer);
    } else if (auto& acknowledged = peer.outgoing.front().acknowledged;
               header.chunk_index() < acknowledged.size()) {
        acknowledged[header.chunk_index()] = true;
        if (proving)
            send_outgoing(peer);
    }
}

/// An acknowledgement of the chunk sent, or of a message that was sent whole, shows that the peer's address
/// is its own. What it has not had yet then goes at once.
bool NetExchange::prove(NetContractPeer& peer, NetOutgoingMessage& message, const NetMessageHeader& header)
{
    const bool namesTheProbe = header.signal() == NetMessageSignal::ChunkReceived
                                   ? header.chunk_index() == message.probe
                                   : message.probe == 0 && message.acknowledged.size() == 1;
    if (namesTheProbe) {
        peer.proven = true;
        message.time_next = now;
    }
    return namesTheProbe;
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

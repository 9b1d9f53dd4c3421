#include "net/messages/NetExchange.h"

#include <algorithm>

namespace {

/// A sender has one message in flight; any others are leftovers that it has given up.
constexpr std::size_t MaxPartialMessages = 8;

/// What a stored chunk counts against the limits. However short it is, it costs its bookkeeping.
constexpr std::size_t ChunkCost = NetMessageBody::ChunkSize + 128;

std::string joinChunks(const NetIngoingMessage& message)
{
    std::string body;
    body.reserve(message.chunks.size() * NetMessageBody::ChunkSize);
    for (const auto& [index, bytes] : message.chunks)
        body += bytes;
    return body;
}

std::optional<libp::Dynamic> decodeMessage(std::string_view body, int maxTextBytes)
{
    try {
        return NetMessageBody::decode(body, maxTextBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void NetExchange::receive(const libp::IPEndPoint& sender, std::string_view datagram, long long time)
{
    now = time;
    const auto header = NetMessageHeader::read(datagram);
    if (!header)
        return;
    const std::string_view payload = datagram.substr(NetMessageHeader::Size);

    switch (header->type()) {
    case NetMessageType::Chunk: receive_message(sender, *header, payload); break;
    case NetMessageType::Signal: receive_signal(sender, *header); break;
    case NetMessageType::ChunkToBroker:
    case NetMessageType::SignalToBroker: redirect_packet(sender, *header, payload); break;
    case NetMessageType::ChunkFromBroker:
        if (const auto origin = relayed_sender(sender, *header))
            receive_message(*origin, *header, payload);
        break;
    case NetMessageType::SignalFromBroker:
        if (const auto origin = relayed_sender(sender, *header))
            receive_signal(*origin, *header);
        break;
    }
}

/// Who a relayed datagram is from, if it came through this side's own broker.
std::optional<libp::IPEndPoint> NetExchange::relayed_sender(const libp::IPEndPoint& broker,
                                                            const NetMessageHeader& header) const
{
    return conf.broker() && broker == conf.broker_addr ? header.redirect_endpoint() : std::nullopt;
}

void NetExchange::redirect_packet(const libp::IPEndPoint& sender, NetMessageHeader header,
                                  std::string_view payload)
{
    const auto destination = header.redirect_endpoint();
    if (!conf.relay || !destination)
        return;
    header.type(header.type() == NetMessageType::ChunkToBroker ? NetMessageType::ChunkFromBroker
                                                               : NetMessageType::SignalFromBroker);
    header.redirect_endpoint(sender);
    transmit(*destination, header, payload);
}

void NetExchange::receive_signal(const libp::IPEndPoint& sender, const NetMessageHeader& header)
{
    if (header.signal() == NetMessageSignal::Hello) {
        receive_hello(sender);
        return;
    }
    NetContractPeer* peer = peer_get(sender);
    if (!peer)
        return;

    switch (header.signal()) {
    case NetMessageSignal::KeepAlive: peer_heard(*peer); break;
    case NetMessageSignal::MessageReceived:
    case NetMessageSignal::ChunkReceived:
        peer_heard(*peer);
        acknowledge(*peer, header);
        break;
    case NetMessageSignal::Disconnect: peer_drop(*peer); break;
    default: break;
    }
}

void NetExchange::receive_hello(const libp::IPEndPoint& sender)
{
    NetContractPeer* peer = peer_get(sender);
    // Starting over on a stray copy would forget acknowledged chunks and deliver messages a second time.
    if (!peer)
        peer = peer_admit(sender);
    else if (now >= peer->time_settled)
        peer_init(sender);

    if (peer)
        peer_heard(*peer);
}

void NetExchange::receive_message(const libp::IPEndPoint& sender, const NetMessageHeader& header,
                                  std::string_view payload)
{
    const std::uint32_t index = header.msg_index();
    if (header.chunk_index() >= header.chunk_count())
        return;

    NetContractPeer* peer = peer_get(sender);
    if (!peer) {
        peer = peer_admit(sender);
        if (!peer)
            return;
        if (conf.resume_numbering)
            peer->msg_index_next = std::max(index, 1u);
    }
    peer_heard(*peer);
    drop_expired_message(*peer);

    if (peer->completed.contains(index))
        send_signal(*peer, NetMessageHeader(NetMessageSignal::MessageReceived, index));
    else if (header.chunk_count() == 1 && !peer->ingoing.contains(index))
        complete_message(*peer, index, payload);
    else
        collect_chunk(*peer, header, payload);
}

void NetExchange::collect_chunk(NetContractPeer& peer, const NetMessageHeader& header,
                                std::string_view payload)
{
    const std::uint32_t index = header.msg_index();
    const std::uint16_t chunk = header.chunk_index();
    if (!peer.ingoing.contains(index)) {
        if (peer.ingoing.size() >= MaxPartialMessages || !has_room(peer, header.chunk_count() * ChunkCost))
            return;
        peer.ingoing[index].chunk_count = header.chunk_count();
    }

    NetIngoingMessage& message = peer.ingoing[index];
    if (!message.chunks.contains(chunk)) {
        if (chunk >= message.chunk_count || !has_room(peer, ChunkCost))
            return;
        message.chunks.emplace(chunk, payload);
        charge(peer, ChunkCost);
    }
    message.time_last = now;

    if (message.chunks.size() < message.chunk_count)
        send_signal(peer, NetMessageHeader(NetMessageSignal::ChunkReceived, index, chunk));
    else
        complete_message(peer, index, joinChunks(message));
}

/// A body that cannot be decoded gets no answer now, but counts as done: its resend is acknowledged.
void NetExchange::complete_message(NetContractPeer& peer, std::uint32_t index, std::string_view body)
{
    std::optional<libp::Dynamic> message = decodeMessage(body, conf.limits.text_bytes);
    finish_ingoing(peer, index);
    if (!message)
        return;
    send_signal(peer, NetMessageHeader(NetMessageSignal::MessageReceived, index));
    host.deliver(peer.endpoint, std::move(*message), NetMessageBody::text_length(body));
}

void NetExchange::finish_ingoing(NetContractPeer& peer, std::uint32_t index)
{
    if (const auto partial = peer.ingoing.extract(index))
        refund(peer, partial.mapped().chunks.size() * ChunkCost);
    peer.completed.add(index);
}

void NetExchange::drop_expired_message(NetContractPeer& peer)
{
    for (auto next = peer.ingoing.begin(); next != peer.ingoing.end();) {
        const auto& [index, message] = *next++;
        if (message.time_last + PartialMessageMs < now)
            finish_ingoing(peer, index);
    }
}

#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"
#include "net/messages/NetExchange.h"

#include <algorithm>

namespace {

/// A sender has at most four messages in flight; any others are leftovers that it has given up.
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

/// What the binary values of a message take once unpacked.
std::size_t binaryBytesOf(const libp::Dynamic& value)
{
    std::size_t bytes = 0;
    if (value.cast_check<libp::shared_buf>())
        bytes = value.cast<libp::shared_buf>().length();
    else if (value.cast_check<std::u16string>())
        bytes = value.cast<std::u16string>().size() * sizeof(char16_t);
    else if (value.cast_check<libp::DynamicList>())
        for (const libp::Dynamic& element : value.cast<libp::DynamicList>())
            bytes += binaryBytesOf(element);
    else if (value.cast_check<libp::DynamicMap<std::string>>())
        for (const auto& [key, element] : value.cast<libp::DynamicMap<std::string>>())
            bytes += binaryBytesOf(element);
    else if (value.cast_check<libp::DynamicMap<long long>>())
        for (const auto& [key, element] : value.cast<libp::DynamicMap<long long>>())
            bytes += binaryBytesOf(element);
    return bytes;
}

/// What decoding the body may unpack within the limits.
double mostUnpacked(std::string_view body, const NetContractLimits& limits)
{
    const std::size_t text = std::min<std::size_t>(NetMessageBody::text_length(body), limits.text_bytes);
    return static_cast<double>(text) + static_cast<double>(limits.binary_bytes);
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
        receive_hello(sender, header);
        return;
    }
    NetContractPeer* peer = peer_get(sender);
    if (!peer)
        return;

    // A newcomer has been sent nothing, and must send a whole message to stay.
    switch (header.signal()) {
    case NetMessageSignal::KeepAlive:
        if (peer->settled) {
            peer_heard(*peer);
            resume_unpaid(*peer);
        }
        break;
    case NetMessageSignal::MessageReceived:
    case NetMessageSignal::ChunkReceived:
        if (peer->settled)
            peer_heard(*peer);
        acknowledge(*peer, header);
        break;
    case NetMessageSignal::Disconnect: peer_drop(*peer); break;
    default: break;
    }
}

void NetExchange::receive_hello(const libp::IPEndPoint& sender, const NetMessageHeader& header)
{
    std::optional<NetMessageHeader::Nonce> greeting;
    if (const auto nonce = header.nonce(); nonce != NetMessageHeader::Nonce{})
        greeting = nonce;
    NetContractPeer* peer = peer_get(sender);
    if (!peer) {
        peer = peer_admit(sender);
        if (peer) {
            peer->greeting = greeting;
            peer_heard(*peer);
        }
        return;
    }
    // Starting over on a stray copy would forget acknowledged chunks and deliver messages a second time. A
    // newcomer has had nothing delivered that a greeting could start over, nor can it stay by greeting.
    if (!peer->settled)
        return;
    if (is_stray_hello(*peer, greeting, now)) {
        peer->greeting = peer->greeting ? peer->greeting : greeting;
    } else {
        peer_init(sender);
        peer->greeting = greeting;
    }
    peer_heard(*peer);
}

/// A greeting that carries the value of the one that opened the conversation is a copy of it. One that
/// carries none, or comes after a conversation that opened without a greeting, may be a copy if it comes
/// within a second of the opening; a new game on the same port carries a value of its own.
bool NetExchange::is_stray_hello(const NetContractPeer& peer,
                                 const std::optional<NetMessageHeader::Nonce>& greeting, long long now)
{
    if (greeting && peer.greeting)
        return *greeting == *peer.greeting;
    return now < peer.time_settled;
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

    if (check_message_duplicated(*peer, index))
        send_acknowledgement(*peer, NetMessageHeader(NetMessageSignal::MessageReceived, index), header);
    else if (header.chunk_count() == 1 && !peer->ingoing.contains(index))
        complete_message(*peer, header, payload);
    else
        collect_chunk(*peer, header, payload);
}

void NetExchange::collect_chunk(NetContractPeer& peer, const NetMessageHeader& header,
                                std::string_view payload)
{
    const std::uint32_t index = header.msg_index();
    const std::uint16_t chunk = header.chunk_index();
    if (!peer.ingoing.contains(index)) {
        if (peer.ingoing.size() >= MaxPartialMessages ||
            !make_partial_room(peer, header.chunk_count() * ChunkCost))
            return;
        peer.ingoing[index] = {.chunk_count = header.chunk_count(), .time_first = now, .time_last = now};
        addresses.at(peer.endpoint.get_ipv4_addr()).partials.emplace(now, peer.endpoint.hash(), index);
    }

    // Only a new chunk keeps the message: a sender that repeats one cannot hold the memory for ever.
    NetIngoingMessage& message = peer.ingoing[index];
    if (!message.chunks.contains(chunk)) {
        if (chunk >= message.chunk_count || !make_partial_room(peer, ChunkCost))
            return;
        message.chunks.emplace(chunk, payload);
        message.time_last = now;
        charge_partial(peer, ChunkCost);
    }

    if (message.chunks.size() < message.chunk_count)
        send_acknowledgement(peer, NetMessageHeader(NetMessageSignal::ChunkReceived, index, chunk), header);
    else
        complete_message(peer, header, joinChunks(message));
}

/// A body that cannot be decoded gets no answer now, but counts as done: its resend is acknowledged. One
/// that the sender may not unpack yet, or that the host has no room for, gets no answer either, and is
/// tried again when it is resent.
void NetExchange::complete_message(NetContractPeer& peer, const NetMessageHeader& header,
                                   std::string_view body)
{
    const std::uint32_t index = header.msg_index();
    if (!can_unpack(peer, body))
        return;
    std::optional<Decoded> message = decode_message(peer, body);
    if (!message) {
        finish_ingoing(peer, index);
        return;
    }
    if (!host.deliver(peer.endpoint, std::move(message->value), message->unpacked_bytes))
        return;
    finish_ingoing(peer, index);
    peer_settle(peer);
    send_acknowledgement(peer, NetMessageHeader(NetMessageSignal::MessageReceived, index), header);
}

/// Whether the peer's allowance holds the message's text and all the binary values it may carry, so that
/// no sender keeps the network thread unpacking for everyone else.
bool NetExchange::can_unpack(NetContractPeer& peer, std::string_view body)
{
    const NetContractLimits& limits = conf.limits;
    const auto perSecond = static_cast<double>(limits.unpacked_bytes_per_second);
    return peer.unpacking.refill(now, perSecond, 2 * perSecond) >= mostUnpacked(body, limits);
}

/// Nothing when the body cannot be decoded within the limits; that costs the sender all that the message
/// was allowed.
std::optional<NetExchange::Decoded> NetExchange::decode_message(NetContractPeer& peer, std::string_view body)
{
    const NetContractLimits& limits = conf.limits;
    try {
        libp::Dynamic message = NetMessageBody::decode(body, {.text_bytes = limits.text_bytes,
                                                              .binary_bytes = limits.binary_bytes,
                                                              .ratio = limits.compression_ratio});
        const std::size_t unpacked = NetMessageBody::text_length(body) + binaryBytesOf(message);
        peer.unpacking.spend(static_cast<double>(unpacked));
        return Decoded{std::move(message), unpacked};
    } catch (const std::exception&) {
        peer.unpacking.spend(mostUnpacked(body, limits));
        return std::nullopt;
    }
}

/// Whether the message counts as done: at or below the watermark, or one of the few recorded above it.
bool NetExchange::check_message_duplicated(const NetContractPeer& peer, std::uint32_t index) const
{
    return index <= *peer.completed.begin() || peer.completed.contains(index);
}

void NetExchange::finish_ingoing(NetContractPeer& peer, std::uint32_t index)
{
    if (const auto partial = peer.ingoing.extract(index)) {
        addresses.at(peer.endpoint.get_ipv4_addr())
            .partials.erase({partial.mapped().time_first, peer.endpoint.hash(), index});
        refund_partial(peer, partial.mapped().chunks.size() * ChunkCost);
    }
    // An index below the watermark would become the watermark, and reopen what lies between.
    if (check_message_duplicated(peer, index))
        return;
    peer.completed.insert(index);
    trim_ingoing_record(peer);
}

/// Keeps at most four indexes, and moves the watermark up over the ones that follow it.
void NetExchange::trim_ingoing_record(NetContractPeer& peer)
{
    constexpr std::size_t MaxIndexes = 4;
    std::set<std::uint32_t>& completed = peer.completed;
    while (completed.size() > MaxIndexes || completed.contains(*completed.begin() + 1))
        completed.erase(completed.begin());
}

void NetExchange::drop_expired_message(NetContractPeer& peer)
{
    for (auto next = peer.ingoing.begin(); next != peer.ingoing.end();) {
        const auto& [index, message] = *next++;
        if (message.time_last + PartialMessageMs < now)
            finish_ingoing(peer, index);
    }
}

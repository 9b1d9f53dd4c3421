#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"
#include "net/messages/NetExchange.h"
#include "net/socket/little_endian.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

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

/// What a decoded value holds in memory: each value's slot and bookkeeping, and the blocks of its texts and
/// binaries by their capacity. A text of many small values holds many times its length.
std::size_t heldBytesOf(const libp::Dynamic& value)
{
    constexpr std::size_t Entry = sizeof(libp::Dynamic) + 2 * sizeof(void*);
    std::size_t bytes = Entry;
    if (value.cast_check<libp::shared_buf>())
        bytes += static_cast<std::size_t>(std::max(value.cast<libp::shared_buf>().capacity(), 0));
    else if (value.cast_check<std::string>())
        bytes += value.cast<std::string>().capacity();
    else if (value.cast_check<std::u16string>())
        bytes += value.cast<std::u16string>().capacity() * sizeof(char16_t);
    else if (value.cast_check<libp::DynamicList>())
        for (const libp::Dynamic& element : value.cast<libp::DynamicList>())
            bytes += heldBytesOf(element);
    else if (value.cast_check<libp::DynamicMap<std::string>>())
        for (const auto& [key, element] : value.cast<libp::DynamicMap<std::string>>())
            bytes += sizeof(key) + key.capacity() + heldBytesOf(element);
    else if (value.cast_check<libp::DynamicMap<long long>>())
        for (const auto& [key, element] : value.cast<libp::DynamicMap<long long>>())
            bytes += sizeof(key) + heldBytesOf(element);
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
    case NetMessageType::Chunk:
    case NetMessageType::Signal: receive_datagram(sender, *header, payload); break;
    case NetMessageType::ChunkToBroker:
    case NetMessageType::SignalToBroker: redirect_packet(sender, *header, payload); break;
    case NetMessageType::ChunkFromBroker:
    case NetMessageType::SignalFromBroker:
        if (const auto origin = relayed_sender(sender, *header))
            receive_datagram(*origin, *header, payload);
        break;
    }
}

/// Who a relayed datagram is from, if it came through this side's own broker. Believed from anyone, it would
/// let any sender name whom this side answers, and so bounce its answers at any address without forging its
/// own.
std::optional<libp::IPEndPoint> NetExchange::relayed_sender(const libp::IPEndPoint& broker,
                                                            const NetMessageHeader& header) const
{
    return conf.broker() && broker == conf.broker_addr ? header.redirect_endpoint() : std::nullopt;
}

/// Only a contract made to be a broker forwards: any other, the game's and the server's, would be an open
/// relay that sends anyone's bytes, from its own address, to any address and port that they name.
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

/// A datagram that carries the value of its sender's conversation belongs to it. Any other leaves no trace:
/// a `Hello` is answered with a cookie, or opens a conversation once it echoes one; a `Retry` counts only
/// for a greeter that waits for it; a chunk, a `KeepAlive` or an acknowledgement is answered by a `Retry`
/// that echoes its value, which tells its sender, if that is the value of its conversation, that this side
/// does not know it.
void NetExchange::receive_datagram(const libp::IPEndPoint& sender, const NetMessageHeader& header,
                                   std::string_view payload)
{
    const bool chunk =
        header.type() == NetMessageType::Chunk || header.type() == NetMessageType::ChunkFromBroker;
    NetContractPeer* peer = peer_get(sender);
    if (peer && peer->secret != NetMessageHeader::Nonce{} && header.nonce() == peer->secret) {
        if (chunk) {
            confirm(*peer);
            receive_message(*peer, header, payload);
        } else {
            receive_signal(*peer, header);
        }
        return;
    }
    if (chunk) {
        send_retry(sender, 0, header.nonce());
        return;
    }
    switch (header.signal()) {
    case NetMessageSignal::Hello: receive_hello(sender, header); break;
    case NetMessageSignal::Retry:
        if (peer && peer->greeter)
            receive_retry(*peer, header);
        break;
    case NetMessageSignal::KeepAlive:
    case NetMessageSignal::MessageReceived:
    case NetMessageSignal::ChunkReceived: send_retry(sender, 0, header.nonce()); break;
    default: break;
    }
}

void NetExchange::receive_signal(NetContractPeer& peer, const NetMessageHeader& header)
{
    if (header.signal() == NetMessageSignal::Retry) {
        receive_retry(peer, header);
        return;
    }
    if (header.signal() < NetMessageSignal::Hello || header.signal() > NetMessageSignal::Disconnect)
        return; // not a signal, so it tells nothing, also not that the peer has its value
    confirm(peer);
    // A newcomer has been sent nothing, and must send a whole message to stay.
    switch (header.signal()) {
    case NetMessageSignal::Hello: // a copy of the echo that opened the conversation
    case NetMessageSignal::KeepAlive:
        if (peer.settled)
            peer_heard(peer);
        break;
    case NetMessageSignal::MessageReceived:
    case NetMessageSignal::ChunkReceived:
        if (peer.settled)
            peer_heard(peer);
        acknowledge(peer, header);
        break;
    case NetMessageSignal::Disconnect: peer_drop(peer); break;
    default: break;
    }
}

namespace {

/// What a `Retry` costs of the budgets it is paid from.
constexpr auto RetryCost = static_cast<double>(NetMessageHeader::Size);

/// The same order at both ends, whatever the sign of their `char`.
bool isBefore(const NetMessageHeader::Nonce& one, const NetMessageHeader::Nonce& other)
{
    return std::memcmp(one.data(), other.data(), one.size()) < 0;
}

} // namespace

/// A `Hello` that echoes a cookie that this side made for its sender's address, port and number in the last
/// two spans of time opens a conversation, whose value the cookie is; it replaces any other with that
/// endpoint, such as that of a game that was restarted on the same port. Any other `Hello` is answered with
/// a cookie, and nothing is kept of it.
void NetExchange::receive_hello(const libp::IPEndPoint& sender, const NetMessageHeader& header)
{
    const std::uint32_t ticket = header.msg_index();
    if (ticket == 0)
        return;
    const NetMessageHeader::Nonce cookie = header.nonce();
    const long long span = now / CookieSpanMs;
    if (cookie == NetMessageHeader::Nonce{} ||
        (cookie != cookie_of(sender, ticket, span) && cookie != cookie_of(sender, ticket, span - 1))) {
        send_retry(sender, ticket, cookie_of(sender, ticket, span));
        return;
    }

    NetContractPeer* peer = peer_get(sender);
    if (peer && peer->greeter && !peer->confirmed) {
        // Both sides greeted at once: the conversation whose value comes first is the one, and what this
        // side has to send goes in it.
        if (peer->secret != NetMessageHeader::Nonce{} && !isBefore(cookie, peer->secret))
            return;
        start_over(*peer);
        peer_heard(*peer);
    } else if (peer) {
        // A newcomer cannot stay by greeting again.
        const long long heard = peer->time_received;
        peer_init(sender);
        if (!peer->settled)
            peer->time_received = heard;
    } else {
        peer = peer_admit(sender);
        if (!peer)
            return;
        peer_heard(*peer);
    }
    peer->greeter = false;
    peer->confirmed = false;
    confirm(*peer);
    peer->ticket = ticket;
    peer->secret = cookie;
    prove(sender.get_ipv4_addr());
    send_outgoing(*peer);
}

/// A greeter's answer: the cookie for its number, which it echoes, and which is then the conversation's
/// value; or its own value, which the peer no longer knows.
void NetExchange::receive_retry(NetContractPeer& peer, const NetMessageHeader& header)
{
    if (peer.secret != NetMessageHeader::Nonce{} && header.nonce() == peer.secret) {
        if (!peer.greeter) {
            peer_drop(peer);
        } else if (!peer.confirmed) {
            send_hello(peer); // the echo was lost
        } else if (now >= peer.time_confirmed + StaleRetryMs) {
            // The peer forgot the conversation, as a restarted server does: a new one.
            start_over(peer);
            greet(peer);
            if (peer.outgoing.empty())
                send_hello(peer);
            else
                send_outgoing(peer);
            schedule(peer, deadline_of(peer));
        }
        return;
    }
    if (peer.secret != NetMessageHeader::Nonce{} || header.msg_index() != peer.ticket)
        return;
    peer.secret = header.nonce();
    peer_heard(peer);
    for (NetOutgoingMessage& message : peer.outgoing) {
        message.send_count = 0;
        message.time_next = now;
    }
    send_outgoing(peer);
}

void NetExchange::confirm(NetContractPeer& peer)
{
    if (!std::exchange(peer.confirmed, true))
        peer.time_confirmed = now;
}

/// Paid from the budget that all senders share; without it nothing is sent, as if it had been lost.
void NetExchange::send_retry(const libp::IPEndPoint& to, std::uint32_t ticket,
                             const NetMessageHeader::Nonce& nonce)
{
    if (!pay_retry(to, ticket != 0))
        return;
    NetMessageHeader retry(NetMessageSignal::Retry, ticket);
    retry.nonce(nonce);
    route(to, retry, {});
}

/// An echo, which any forged source can ask for, may take the budget down to half, and a cookie down to a
/// quarter: so a flood of echoes leaves greeters their cookies. A greeter at an address that has lately
/// proved itself may take the rest, within its address's allowance: so a flood of greetings from forged
/// sources keeps out only those that have not played here lately, and a forger of a known address spends
/// only that address's allowance.
bool NetExchange::pay_retry(const libp::IPEndPoint& to, bool cookie)
{
    const auto perSecond = static_cast<double>(conf.limits.retry_bytes_per_second);
    const double left = retries.refill(now, perSecond, perSecond);
    const bool paid = left >= perSecond * (cookie ? CookieReserve : EchoReserve) + RetryCost ||
                      (cookie && left >= RetryCost && pay_proven_retry(to.get_ipv4_addr()));
    if (paid)
        retries.spend(RetryCost);
    return paid;
}

bool NetExchange::pay_proven_retry(std::uint32_t address)
{
    const auto found = proven.find(address);
    if (found == proven.end())
        return false;
    Proven& entry = found->second;
    if (entry.time + ProvenMs <= now) {
        proven_order.erase({entry.time, address});
        proven.erase(found);
        return false;
    }
    const NetContractLimits& limits = conf.limits;
    if (entry.retries.refill(now, static_cast<double>(limits.proven_retry_bytes_per_second),
                             static_cast<double>(limits.proven_retry_bytes)) < RetryCost)
        return false;
    entry.retries.spend(RetryCost);
    return true;
}

/// The address keeps what is left of its allowance. Past `limits.peers` addresses the one least lately
/// proved goes.
void NetExchange::prove(std::uint32_t address)
{
    const auto [found, added] = proven.try_emplace(address);
    if (!added)
        proven_order.erase({found->second.time, address});
    found->second.time = now;
    proven_order.emplace(now, address);
    if (proven.size() <= conf.limits.peers)
        return;
    proven.erase(proven_order.begin()->second);
    proven_order.erase(proven_order.begin());
}

/// A keyed digest of the endpoint, the greeter's number and the span of time: only this side can make it,
/// and only a receiver at the endpoint can learn it.
NetMessageHeader::Nonce NetExchange::cookie_of(const libp::IPEndPoint& endpoint, std::uint32_t ticket,
                                               long long span) const
{
    std::array<unsigned char, 18> input{};
    libp::store_little_endian(reinterpret_cast<char*>(&input[0]), endpoint.get_ipv4_addr());
    libp::store_little_endian(reinterpret_cast<char*>(&input[4]),
                              static_cast<std::uint16_t>(endpoint.get_ipv4_port()));
    libp::store_little_endian(reinterpret_cast<char*>(&input[6]), ticket);
    libp::store_little_endian(reinterpret_cast<char*>(&input[10]), static_cast<std::int64_t>(span));
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest;
    crypto_generichash(digest.data(), digest.size(), input.data(), input.size(), cookie_key.data(),
                       cookie_key.size());
    NetMessageHeader::Nonce cookie;
    std::memcpy(cookie.data(), digest.data(), cookie.size());
    return cookie;
}

void NetExchange::receive_message(NetContractPeer& peer, const NetMessageHeader& header,
                                  std::string_view payload)
{
    const std::uint32_t index = header.msg_index();
    // A chunk beyond its message's count would complete the message without one of its own chunks, and one
    // of a message that counts none would be kept, with up to 65536 others, by one that never completes.
    if (header.chunk_index() >= header.chunk_count() ||
        index > std::uint64_t{*peer.completed.begin()} + IndexWindow)
        return;
    peer_heard(peer);
    drop_expired_message(peer);

    if (check_message_duplicated(peer, index))
        send_signal(peer, NetMessageHeader(NetMessageSignal::MessageReceived, index));
    else if (header.chunk_count() == 1 && !peer.ingoing.contains(index))
        complete_message(peer, header, payload);
    else
        collect_chunk(peer, header, payload);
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
        send_signal(peer, NetMessageHeader(NetMessageSignal::ChunkReceived, index, chunk));
    else
        complete_message(peer, header, joinChunks(message));
}

/// A body that cannot be decoded gets no answer now, but counts as done: its resend is acknowledged. One
/// that the sender may not unpack yet, that the host has no room for, or of a peer that does not take its
/// answers or asks faster than it is answered, gets no answer either, and is tried again when it is resent.
void NetExchange::complete_message(NetContractPeer& peer, const NetMessageHeader& header,
                                   std::string_view body)
{
    const std::uint32_t index = header.msg_index();
    if (conf.answers_only && !takes_more(peer))
        return;
    if (!can_unpack(peer, body))
        return;
    std::optional<Decoded> message = decode_message(peer, body);
    if (!message) {
        finish_ingoing(peer, index);
        return;
    }
    if (!host.deliver(peer.endpoint, std::move(message->value), message->held_bytes))
        return;
    finish_ingoing(peer, index);
    if (conf.answers_only)
        peer.awaiting.push_back(now);
    peer_settle(peer);
    peer_active(peer);
    send_signal(peer, NetMessageHeader(NetMessageSignal::MessageReceived, index));
}

/// Whether a contract that only answers takes another message of the peer: not while eight of its answers
/// wait for it, nor while sixteen that it took in the last nine seconds wait for their answers. Before
/// anything of the message is unpacked, so that a peer that asks faster than it is answered costs nothing
/// more.
bool NetExchange::takes_more(NetContractPeer& peer) const
{
    std::erase_if(peer.awaiting, [&](long long taken) { return taken + AnswerWaitMs <= now; });
    return peer.outgoing.size() < MaxAnswersAhead && peer.awaiting.size() < MaxAwaitingAnswers;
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
    ++unpacked_total.bodies;
    try {
        libp::Dynamic message = NetMessageBody::decode(body, {.text_bytes = limits.text_bytes,
                                                              .binary_bytes = limits.binary_bytes,
                                                              .ratio = limits.compression_ratio});
        const std::size_t unpacked = NetMessageBody::text_length(body) + binaryBytesOf(message);
        peer.unpacking.spend(static_cast<double>(unpacked));
        unpacked_total.bytes += unpacked;
        const std::size_t held = std::max(unpacked, heldBytesOf(message));
        return Decoded{std::move(message), held};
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
    if (const auto partial = peer.ingoing.extract(index))
        refund_partial(peer, partial.mapped().chunks.size() * ChunkCost);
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

/*
 * Keeps the header as its raw wire bytes, which the accessors read and write in place, so read()
 * is a plain copy that checks only the length, not the type or signal.
 */
#include "net/wire/NetMessageHeader.h"

#include <algorithm>

NetMessageHeader::NetMessageHeader(NetMessageSignal kind, std::uint32_t message, std::uint16_t chunk)
{
    type(NetMessageType::Signal);
    signal(kind);
    msg_index(message);
    chunk_index(chunk);
}

std::optional<NetMessageHeader> NetMessageHeader::read(std::string_view datagram)
{
    if (datagram.size() < Size)
        return std::nullopt;
    NetMessageHeader header;
    // Copies just the first 30 bytes; the payload stays in `datagram`.
    datagram.copy(header.data.data(), Size);
    return header;
}

std::optional<libp::IPEndPoint> NetMessageHeader::redirect_endpoint() const
{
    // The field can hold arbitrary received bytes, so they are tested before deserialize() gets
    // them.
    if (!libp::IPEndPoint::is_wire_form(&data[RelayAt]))
        return std::nullopt;
    libp::IPEndPoint endpoint;
    endpoint.deserialize(&data[RelayAt]);
    return endpoint;
}

void NetMessageHeader::redirect_endpoint(const libp::IPEndPoint& endpoint)
{
    const auto bytes = endpoint.wire_form();
    std::copy(bytes.begin(), bytes.end(), redirect_addr());
}

NetMessageHeader::Nonce NetMessageHeader::nonce() const
{
    Nonce value;
    std::copy_n(&data[NonceAt], value.size(), value.begin());
    return value;
}

void NetMessageHeader::nonce(const Nonce& value)
{
    std::ranges::copy(value, &data[NonceAt]);
}

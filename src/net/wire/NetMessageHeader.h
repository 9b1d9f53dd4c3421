#pragma once

#include "net/socket/IPEndPoint.h"
#include "net/socket/little_endian.h"

#include <array>
#include <optional>
#include <string_view>

enum class NetMessageType : std::uint8_t {
    Chunk = 1,
    Signal = 2,
    /// The relay field holds the destination.
    ChunkToBroker = 11,
    SignalToBroker = 12,
    /// The relay field holds the original sender.
    ChunkFromBroker = 21,
    SignalFromBroker = 22,
};

enum class NetMessageSignal : std::uint8_t {
    Hello = 1,
    KeepAlive = 2,
    MessageReceived = 3,
    ChunkReceived = 4,
    Disconnect = 5,
    /// Asks the sender to prove its address, or says that its conversation is unknown here.
    Retry = 6,
};

/// The bytes that open every datagram, laid out in docs/protocol.md. Fields that are not set are zero.
class NetMessageHeader {
public:
    static constexpr int Size = 30;
    /// The value in the header's last bytes: the conversation's, which only its two ends know, or a
    /// cookie that proves an address. All zero for none.
    using Nonce = std::array<char, 12>;

    NetMessageHeader() = default;
    explicit NetMessageHeader(NetMessageSignal kind, std::uint32_t message = 0, std::uint16_t chunk = 0);

    /// Nothing when the datagram is too short.
    static std::optional<NetMessageHeader> read(std::string_view datagram);

    std::string_view bytes() const { return {data.data(), data.size()}; }

    std::uint16_t chunk_count() const { return get<std::uint16_t>(ChunkCountAt); }
    std::uint16_t chunk_index() const { return get<std::uint16_t>(ChunkIndexAt); }
    std::uint32_t msg_index() const { return get<std::uint32_t>(MessageIndexAt); }
    NetMessageType type() const { return get<NetMessageType>(TypeAt); }
    NetMessageSignal signal() const { return get<NetMessageSignal>(SignalAt); }

    void chunk_count(std::uint16_t value) { set(ChunkCountAt, value); }
    void chunk_index(std::uint16_t value) { set(ChunkIndexAt, value); }
    void msg_index(std::uint32_t value) { set(MessageIndexAt, value); }
    void type(NetMessageType value) { set(TypeAt, value); }
    void signal(NetMessageSignal value) { set(SignalAt, value); }

    Nonce nonce() const;
    void nonce(const Nonce& value);

    /// The relay field.
    char* redirect_addr() { return &data[RelayAt]; }

    /// The endpoint in the relay field, if it holds one.
    std::optional<libp::IPEndPoint> redirect_endpoint() const;
    void redirect_endpoint(const libp::IPEndPoint& endpoint);

private:
    enum Offset {
        ChunkCountAt = 0,
        ChunkIndexAt = 2,
        MessageIndexAt = 4,
        TypeAt = 8,
        SignalAt = 9,
        RelayAt = 10,
        NonceAt = 18
    };
    static_assert(NonceAt + std::tuple_size_v<Nonce> == Size);

    template <typename T>
    T get(Offset offset) const
    {
        return libp::load_little_endian<T>(&data[offset]);
    }

    template <typename T>
    void set(Offset offset, T value)
    {
        libp::store_little_endian(&data[offset], value);
    }

    std::array<char, Size> data{};
};

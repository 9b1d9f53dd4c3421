#pragma once

#include "foundation/threads/ReferenceObject.h"
#include "foundation/threads/counted_ptr.h"
#include "net/socket/Descriptor.h"
#include "net/socket/IPEndPoint.h"
#include "net/socket/NullSocketException.h"

#include <array>
#include <atomic>
#include <shared_mutex>
#include <span>
#include <string_view>

namespace libp {

/// Process-wide set-up and tear-down; POSIX sockets need none.
inline void socket_init() {}
inline void socket_finalize() {}

/// An IPv4 UDP socket with one owner. Any thread may send, receive and shut it down; once it is shut down,
/// calls throw NullSocketException, also those that were waiting.
class UdpSocket final : public ReferenceObject<false> {
public:
    /// The longest datagram sent; longer ones arrive cut to this.
    static constexpr int Mtu = 1440;
    /// The most datagrams that send_run() hands to the system at once.
    static constexpr std::size_t LongestRun = 40;
    static constexpr int Forever = -1;
    /// How long an open socket outlives its last release.
    static constexpr long long LingerMs = 500;

    /// The system picks the local port at the first send.
    static counted_ptr<UdpSocket> create(NetAddressType type);
    /// Port 0 lets the system pick one.
    static counted_ptr<UdpSocket> create(const IPEndPoint& local);

    void init(NetAddressType type);
    void bind(const IPEndPoint& local);
    IPEndPoint local_endpoint();

    /// Asks for room for bursts of datagrams; the system may grant less.
    void reserve_receive_buffer(int bytes);

    /// A datagram for send_each().
    struct Outgoing {
        const IPEndPoint* to;
        std::string_view bytes;
    };

    void send(const IPEndPoint& to, const void* data, int length);
    /// Sends each datagram, handing many to the system at once. One that it refuses, or that send() would
    /// refuse, is dropped, and the others are sent all the same. Returns how many were sent.
    std::size_t send_each(std::span<const Outgoing> datagrams);
    /// Sends `bytes` cut into datagrams of `length` each, with one system call where that is possible, and
    /// otherwise as send_each() does. Returns how many were sent.
    std::size_t send_run(const IPEndPoint& to, std::string_view bytes, std::size_t length);

    /// A datagram that receive_each() fills in.
    struct Incoming {
        IPEndPoint from;
        int length = 0;
        std::array<char, Mtu> bytes;
    };

    /// Waits for a datagram and returns its length.
    int receive(IPEndPoint& from, char* buffer, int size);
    /// Returns 0, with `from` empty, when nothing is waiting.
    int receive_nonblock(IPEndPoint& from, char* buffer, int size);
    /// Takes as many of the datagrams that wait as there is room for, in one system call where it can,
    /// without waiting, and returns how many it took: 0 when none was waiting. An empty one is taken with
    /// `from` empty.
    std::size_t receive_each(std::span<Incoming> into);

    /// Blocks until a datagram is there to receive (true), the time is up or interrupt() is called.
    bool wait(int timeoutMs);
    /// Ends the current wait(), or else the next.
    void interrupt();

    /// Closes the socket, once the calls running on other threads have left it.
    void shutdown();

    /// Always throws: the reference that create() returns is the only one.
    int retain() override;
    /// Closes an open socket at once and frees it LingerMs later, on a thread of its own.
    int release() override;

private:
    UdpSocket() = default;

    /// Keeps the descriptor open for the length of a call.
    std::shared_lock<std::shared_mutex> use();
    void requireOpen() const;
    void requireOwnType(const IPEndPoint& endpoint, const char* function) const;
    bool sendSegmented(const IPEndPoint& to, std::string_view bytes, std::uint16_t length);
    int receiveWaiting(IPEndPoint& from, char* buffer, int size);
    bool poll(int timeoutMs);

    std::atomic<bool> released{false};
    std::atomic<bool> open{false};
    NetAddressType type = NetAddressType::None;
    Descriptor descriptor;
    Descriptor interruption;
    std::shared_mutex users;
};

} // namespace libp

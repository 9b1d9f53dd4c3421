#pragma once

#include "net/socket/UdpSocket.h"

#include <string_view>

namespace libp {

/// Gathers a run of datagrams of one length for one endpoint, such as a message's chunks or their
/// acknowledgements, so that one system call sends them. What goes on the wire is the same.
class DatagramBatch {
public:
    explicit DatagramBatch(UdpSocket& socket) : socket(socket) {}

    /// Sends what was gathered first if the datagram cannot join it. When that fails for this same endpoint,
    /// the datagram is dropped too and the result is false.
    bool add(const IPEndPoint& to, std::string_view datagram);

    /// False when the socket refused the datagrams; they are dropped.
    bool flush();

private:
    bool canJoin(const IPEndPoint& to, std::size_t length) const;

    UdpSocket& socket;
    IPEndPoint destination;
    std::string bytes;
    /// Of every datagram but the last, which may be shorter.
    std::size_t datagramLength = 0;
};

} // namespace libp

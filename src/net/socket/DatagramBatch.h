#pragma once

#include "net/socket/UdpSocket.h"

#include <string_view>
#include <vector>

namespace libp {

/// Datagrams for any endpoints, in the order they were added, sent with few system calls: a run of one
/// length for one endpoint, such as a message's chunks, goes in one, and so do the others of a batch
/// between runs. What goes on the wire is the same.
class DatagramBatch {
public:
    void add(const IPEndPoint& to, std::string_view datagram);

    /// Sends them all in order and empties the batch, which keeps its room. A datagram that the socket
    /// refuses is dropped, and the others are sent all the same; false when any was.
    bool send(UdpSocket& socket);

    bool empty() const { return runs.empty(); }
    std::size_t count() const { return datagrams; }
    std::size_t byte_count() const { return bytes.size(); }

    /// Adds the other's datagrams after its own.
    void append(const DatagramBatch& other);
    void clear();

private:
    /// `count` datagrams of `length` bytes for one endpoint, but for the last, which may be shorter.
    struct Run {
        IPEndPoint to;
        std::size_t start = 0;
        std::size_t length = 0;
        std::size_t count = 0;
    };

    bool canJoin(const IPEndPoint& to, std::size_t length) const;

    std::vector<Run> runs;
    std::string bytes;
    std::size_t datagrams = 0;
    /// The single datagrams that send() hands to the system together.
    std::vector<UdpSocket::Outgoing> singles;
};

} // namespace libp

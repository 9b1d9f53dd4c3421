#pragma once

#include "net/socket/DatagramBatch.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace libp {

/// Sends datagrams on a thread of its own, in the order they were added, so that the system's work for
/// each does not hold up the thread that receives: on loopback, sending a datagram also delivers it.
/// Only one thread adds.
class DatagramSender {
public:
    /// Hands over what has gathered once it is this many, without waiting for flush(). Each hand-over to a
    /// sending thread that waits wakes it, which costs the adding thread too.
    static constexpr std::size_t HandOverCount = 256;
    /// While more than this waits to be sent, flush() waits, as a socket with a full buffer does.
    static constexpr std::size_t MaxWaitingBytes = 1 << 20;

    /// The socket must outlive the sender.
    explicit DatagramSender(UdpSocket& socket);
    /// Sends what was handed over, then ends its thread.
    ~DatagramSender();

    DatagramSender(const DatagramSender&) = delete;
    DatagramSender& operator=(const DatagramSender&) = delete;

    void add(const IPEndPoint& to, std::string_view datagram);
    /// Hands what has gathered to the sending thread.
    void flush();
    /// Returns once all that was added has been sent.
    void finish();

private:
    void run();

    UdpSocket& socket;
    /// The adding thread's own.
    DatagramBatch gathered;

    std::mutex mutex; // guards the rest
    std::condition_variable changed;
    DatagramBatch waiting;
    bool sending = false;
    bool stopping = false;
    std::thread thread;
};

} // namespace libp

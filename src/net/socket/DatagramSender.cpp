/*
 * Passes batches between two threads: flush() moves what the adding thread gathered into `waiting`
 * under the mutex, and run() swaps that into a batch of its own and sends it unlocked. Both sides
 * wait on the one condition variable with different predicates, hence notify_all().
 */
#include "net/socket/DatagramSender.h"

namespace libp {

DatagramSender::DatagramSender(UdpSocket& socket) : socket(socket), thread([this] { run(); }) {}

DatagramSender::~DatagramSender()
{
    flush();
    std::unique_lock lock(mutex);
    stopping = true;
    lock.unlock();
    changed.notify_all();
    thread.join();
}

void DatagramSender::add(const IPEndPoint& to, std::string_view datagram)
{
    gathered.add(to, datagram);
    if (gathered.count() >= HandOverCount)
        flush();
}

void DatagramSender::flush()
{
    if (gathered.empty())
        return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.byte_count() <= MaxWaitingBytes; });
    // Swapping copies no datagrams, and `waiting` can only be empty here or hold earlier ones,
    // which stay in front.
    if (waiting.empty())
        std::swap(waiting, gathered);
    else
        waiting.append(gathered);
    gathered.clear();
    lock.unlock();
    changed.notify_all();
}

void DatagramSender::finish()
{
    flush();
    std::unique_lock lock(mutex);
    // `waiting` empties as soon as run() takes the batch, so `sending` covers the time until it is
    // sent.
    changed.wait(lock, [this] { return waiting.empty() && !sending; });
}

void DatagramSender::run()
{
    DatagramBatch inHand;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Reached only when stopping; a batch still waiting at that point is sent before the
        // thread ends.
        if (waiting.empty())
            return;
        std::swap(inHand, waiting);
        sending = true;
        lock.unlock();
        changed.notify_all();
        try {
            inHand.send(socket);
        } catch (const std::exception&) {
            inHand.clear(); // The socket was shut down: what is left is lost, as on the wire.
        }
        lock.lock();
        sending = false;
        changed.notify_all();
    }
}

} // namespace libp

/*
 * Packs datagrams back to back in one string and records them as runs, so that sending needs few
 * socket calls. add() extends the last run or starts another, and send() finds where a run's bytes
 * end from the start of the next.
 */
#include "net/socket/DatagramBatch.h"

namespace libp {

void DatagramBatch::add(const IPEndPoint& to, std::string_view datagram)
{
    if (canJoin(to, datagram.size()))
        ++runs.back().count;
    else
        runs.push_back({.to = to, .start = bytes.size(), .length = datagram.size(), .count = 1});
    bytes += datagram;
    ++datagrams;
}

bool DatagramBatch::send(UdpSocket& socket)
{
    bool sent = true;
    const auto sendSingles = [&] {
        if (socket.send_each(singles) < singles.size())
            sent = false;
        singles.clear();
    };
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        const std::size_t end = index + 1 < runs.size() ? runs[index + 1].start : bytes.size();
        const std::string_view runBytes = std::string_view(bytes).substr(run.start, end - run.start);
        if (run.count == 1) {
            // Points into `runs` and `bytes`, so neither may change until sendSingles() has passed
            // it on.
            singles.push_back({&run.to, runBytes});
            continue;
        }
        // Singles gathered so far were added before this run, so they go first.
        sendSingles();
        if (socket.send_run(run.to, runBytes, run.length) < run.count)
            sent = false;
    }
    sendSingles();
    clear();
    return sent;
}

void DatagramBatch::append(const DatagramBatch& other)
{
    for (Run run : other.runs) {
        // Must come before `bytes` grows: with 3000 bytes held, the other's start 0 becomes 3000.
        run.start += bytes.size();
        runs.push_back(run);
    }
    bytes += other.bytes;
    datagrams += other.datagrams;
}

void DatagramBatch::clear()
{
    runs.clear();
    bytes.clear();
    datagrams = 0;
}

bool DatagramBatch::canJoin(const IPEndPoint& to, std::size_t length) const
{
    if (runs.empty())
        return false;
    const Run& last = runs.back();
    // A shorter datagram closes its run: after 1000, 1000 and 400 bytes, 2400 is not 3 * 1000, so
    // the next starts a new one.
    return to == last.to && length <= last.length && bytes.size() - last.start == last.count * last.length &&
           last.count < UdpSocket::LongestRun;
}

} // namespace libp

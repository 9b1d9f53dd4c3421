#include "net/socket/DatagramBatch.h"

#include "foundation/error.h"

namespace libp {

bool DatagramBatch::add(const IPEndPoint& to, std::string_view datagram)
{
    if (!canJoin(to, datagram.size())) {
        if (!flush() && to == destination)
            return false;
        destination = to;
        datagramLength = datagram.size();
    }
    bytes += datagram;
    return true;
}

bool DatagramBatch::flush()
{
    bool sent = true;
    try {
        if (!bytes.empty())
            socket.send_run(destination, bytes, datagramLength);
    } catch (const error&) {
        sent = false;
    }
    bytes.clear();
    return sent;
}

bool DatagramBatch::canJoin(const IPEndPoint& to, std::size_t length) const
{
    return !bytes.empty() && to == destination && length <= datagramLength &&
           bytes.size() % datagramLength == 0 && bytes.size() / datagramLength < UdpSocket::LongestRun;
}

} // namespace libp

#pragma once

#include "net/socket/UdpSocket.h"

#include <random>
#include <set>
#include <thread>

/// Stands between one client and a server on loopback, and drops, doubles and overtakes a fifth of the
/// datagrams each. The same datagram is dropped only once, which keeps a test to a few resends.
class LossyProxy {
public:
    LossyProxy(const libp::IPEndPoint& server, unsigned seed) : server(server), random(seed)
    {
        socket->reserve_receive_buffer(4 << 20);
        thread = std::jthread([this] { forward(); });
    }

    ~LossyProxy() { socket->shutdown(); }

    libp::IPEndPoint endpoint() const { return socket->local_endpoint(); }

private:
    struct Datagram {
        libp::IPEndPoint to;
        std::string bytes;
    };

    void forward()
    {
        constexpr int LongestDelayMs = 5;
        try {
            while (true) {
                if (socket->wait(late.empty() ? libp::UdpSocket::Forever : LongestDelayMs))
                    mistreat(receive());
                else
                    sendLate();
            }
        } catch (const libp::NullSocketException&) {
            // The proxy is being destroyed.
        }
    }

    Datagram receive()
    {
        std::string bytes(libp::UdpSocket::Mtu, '\0');
        libp::IPEndPoint from;
        bytes.resize(socket->receive(from, bytes.data(), libp::UdpSocket::Mtu));
        if (from != server)
            client = from;
        return {from == server ? client : server, bytes};
    }

    void mistreat(const Datagram& datagram)
    {
        switch (random() % 5) {
        case 0:
            if (dropped.insert(datagram.bytes).second)
                return;
            break;
        case 1: late.push_back(datagram); return;
        case 2: late.push_back(datagram); break;
        default: break;
        }
        send(datagram);
        if (late.size() > 3)
            sendLate();
    }

    void sendLate()
    {
        for (; !late.empty(); late.pop_back())
            send(late.back());
    }

    void send(const Datagram& datagram)
    {
        socket->send(datagram.to, datagram.bytes.data(), static_cast<int>(datagram.bytes.size()));
    }

    libp::counted_ptr<libp::UdpSocket> socket =
        libp::UdpSocket::create(libp::IPEndPoint(libp::IPEndPoint::Loopback, 0));
    libp::IPEndPoint server;
    libp::IPEndPoint client;
    std::mt19937 random;
    std::set<std::string> dropped;
    std::vector<Datagram> late;
    std::jthread thread;
};

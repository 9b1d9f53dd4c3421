/*
 * Stands in for the network under a `NetExchange`, which calls back into this host. Tests set the
 * two switches to make sending or delivery fail, and read the lists to see what the exchange did.
 */
#pragma once

#include "net/messages/NetExchange.h"

#include <string>
#include <vector>

/// One end of the message protocol on no network: keeps what it sends, delivers and drops.
struct NetStation final : NetExchange::Host {
    struct Datagram {
        libp::IPEndPoint to;
        std::string bytes;

        NetMessageHeader header() const { return NetMessageHeader::read(bytes).value(); }
    };

    bool transmit(const libp::IPEndPoint& to, std::string_view datagram) override
    {
        // Noted even if the socket is set to fail, so failed attempts show up too.
        sent.push_back({to, std::string(datagram)});
        return socketWorks;
    }

    bool deliver(const libp::IPEndPoint&, libp::Dynamic message, std::size_t bytes) override
    {
        // A refused message leaves no entry in either list, which keeps the two in step.
        if (!accepting)
            return false;
        delivered.push_back(std::move(message));
        deliveredBytes.push_back(bytes);
        return true;
    }
    void connected(const libp::IPEndPoint&) override {}
    void disconnected(const libp::IPEndPoint& peer) override { dropped.push_back(peer); }

    NetContractConf conf;
    // Built from `conf`, which must therefore stay declared above it. The lists below do not exist
    // yet at that point.
    NetExchange exchange{conf, *this};
    bool socketWorks = true;
    /// Whether delivered messages are taken.
    bool accepting = true;
    std::vector<Datagram> sent;
    std::vector<libp::Dynamic> delivered;
    std::vector<std::size_t> deliveredBytes;
    std::vector<libp::IPEndPoint> dropped;
};

#pragma once
// What the server's load generators share: a client that plays by a script without a thread of its own.

#include "foundation/time/Clock.h"
#include "net/messages/NetExchange.h"
#include "net/socket/Descriptor.h"
#include "net/socket/UdpSocket.h"
#include "support/ProtocolClient.h"

#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

namespace load {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using server::Record;

inline void expect(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

/// Opens a non-blocking UDP socket that talks to the server alone, from `local` if it has an address (any
/// address of 127.0.0.0/8 is this machine, so each stands for a host of its own). A `shared` one lets a
/// socket of someone else's bind to its very address and port, and send as it: the forger of its endpoint,
/// who reads nothing, as the connected socket gets what the server sends.
inline void connectSocket(libp::Descriptor& socket, const libp::IPEndPoint& server,
                          const libp::IPEndPoint& local = {}, bool shared = false)
{
    socket.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
    expect(bool(socket), "cannot open a socket");
    const int reuse = 1;
    if (shared)
        setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (local.type() != libp::NetAddressType::None)
        expect(::bind(socket.get(), &local.addr(), sizeof(sockaddr_in)) == 0, "cannot bind a socket");
    expect(::connect(socket.get(), &server.addr(), sizeof(sockaddr_in)) == 0, "cannot reach the server");
}

/// One connection with one request in flight, as the game has. Requests that fall due meanwhile wait their
/// turn, and that wait counts as latency. It has no thread: a thousand would starve the server.
class LoadClient final : private NetExchange::Host {
public:
    /// The request after `sent` others; `last` is the reply to the one before (empty for the first).
    using Script = std::function<Record(ProtocolClient& player, int sent, const ServerReply& last)>;
    /// As the game's call layer gives up on a reply and sends its request again, under the same key.
    static constexpr auto ReplyTimeout = 9s;

    LoadClient(const libp::IPEndPoint& server, const std::string& nativeId, Script script,
               const libp::IPEndPoint& local = {}, bool shared = false)
        : server(server), script(std::move(script)), player({}, nativeId)
    {
        connectSocket(socket, server, local, shared);
    }

    /// Under attack, refusals and lost connections are counted; otherwise they throw.
    bool underAttack = false;
    int connectionsLost = 0;

    int descriptor() const { return socket.get(); }
    /// The address and port that it sends from.
    libp::IPEndPoint endpoint() const
    {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        getsockname(socket.get(), reinterpret_cast<sockaddr*>(&bound), &length);
        libp::IPEndPoint local;
        local.init(libp::NetAddressType::IPv4, reinterpret_cast<const sockaddr&>(bound));
        return local;
    }
    bool idle() const { return due.empty(); }
    /// Requests that have fallen due and are not answered yet.
    std::size_t waiting() const { return due.size(); }
    /// As the game is closed: the requests that wait their turn are never sent. The one in flight, if any,
    /// stays, so that its answer can still be heard. Returns how many were dropped.
    std::size_t dropQueued()
    {
        const std::size_t queued = due.empty() ? 0 : due.size() - 1;
        due.resize(due.size() - queued);
        return queued;
    }
    const ServerReply& lastReply() const { return last; }
    const ProtocolClient& game() const { return player; }
    /// Those of the script, resends not counted.
    int requestsSent() const { return sent; }
    void keepAlive() { exchange.update(libp::system_monotonic_now()); }

    void ask(Clock::time_point time)
    {
        due.push_back(time);
        if (due.size() == 1)
            sendNext();
    }

    /// Reads a datagram. If that completes a reply, returns its latency.
    std::optional<Seconds> receive()
    {
        std::array<char, libp::UdpSocket::Mtu> datagram;
        const ssize_t length = recv(socket.get(), datagram.data(), datagram.size(), 0);
        expect(length > 0, "the server has gone");
        exchange.receive(server, std::string_view(datagram.data(), length), libp::system_monotonic_now());
        if (!std::exchange(answered, false))
            return std::nullopt;

        const Seconds latency = Clock::now() - due.front();
        due.pop_front();
        if (!idle())
            sendNext();
        return latency;
    }

    void resendIfLate(Clock::time_point now)
    {
        if (!idle() && now > sentAt + ReplyTimeout)
            transmitRequest();
    }

private:
    void sendNext()
    {
        request = script(player, sent++, last);
        transmitRequest();
    }

    void transmitRequest()
    {
        sentAt = Clock::now();
        exchange.send(server, std::as_const(request), libp::system_monotonic_now());
    }

    bool transmit(const libp::IPEndPoint& /*to*/, std::string_view datagram) override
    {
        return send(socket.get(), datagram.data(), datagram.size(), 0) > 0;
    }

    bool deliver(const libp::IPEndPoint& /*from*/, libp::Dynamic message, std::size_t /*bytes*/) override
    {
        ServerReply reply{std::move(message.cast<Record>())};
        // As the game, it ignores a reply without a key; and a resent request may be answered twice.
        if (idle() || !reply.record.contains("msgkey") ||
            reply.fields().msgkey() != RemoteBindPayloadBaseRef<true>(request).msgkey())
            return true;
        expect(underAttack || reply.code() == RemoteBindResultCode::Okay, "a request was refused");
        player.merge(reply);
        last = std::move(reply);
        answered = true;
        return true;
    }

    void connected(const libp::IPEndPoint& /*peer*/) override {}
    void disconnected(const libp::IPEndPoint& /*peer*/) override
    {
        expect(underAttack, "a connection was lost");
        ++connectionsLost;
    }

    const libp::IPEndPoint server;
    const NetContractConf conf{.connective = true};
    libp::Descriptor socket;
    NetExchange exchange{conf, *this};
    Script script;
    ProtocolClient player;
    int sent = 0;
    Record request;
    ServerReply last;
    Clock::time_point sentAt;
    bool answered = false;
    std::deque<Clock::time_point> due;
};

} // namespace load

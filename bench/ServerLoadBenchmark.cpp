// The load generator: 1,000 connected clients against the program quantiver-server on loopback. Every request
// changes an account and is on the disk before its reply. The reference is SQLite alone, with the same
// settings.

#include "foundation/time/Clock.h"
#include "net/messages/NetExchange.h"
#include "net/socket/UdpSocket.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "server/requests/RequestHandler.h"
#include "support/ProtocolClient.h"
#include "support/ServerProcess.h"

#include <sys/epoll.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using server::Record;

constexpr int ClientCount = 1000;
constexpr int SteadyRate = 5500;
constexpr auto RunTime = 10s;
constexpr auto Patience = 20s;

void expect(bool condition, const char* problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

/// One connection with one request in flight, as the game has. Requests that fall due meanwhile wait their
/// turn, and that wait counts as latency. It has no thread: a thousand would starve the server.
class LoadClient final : private NetExchange::Host {
public:
    LoadClient(const libp::IPEndPoint& server, int number)
        : server(server), player({}, "load" + std::to_string(number))
    {
        socket.reset(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
        expect(socket && ::connect(socket.get(), &server.addr(), sizeof(sockaddr_in)) == 0,
               "cannot open a socket");
    }

    int descriptor() const { return socket.get(); }
    bool idle() const { return due.empty(); }
    void keepAlive() { exchange.update(libp::system_monotonic_now()); }

    /// The first request is the handshake.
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

private:
    Record nextRequest()
    {
        if (sent++ == 0)
            return player.request(RemoteBindSignal::Handshake, ProtocolVersion);
        switch (sent % 3) {
        case 0:
            return player.request(RemoteBindSignal::Buy, 1,
                                  static_cast<int>(RemoteBindBuyCategory::StartingItemByAd));
        case 1:
            return player.request(RemoteBindSignal::Take, {},
                                  static_cast<int>(RemoteBindTakeCategory::MineGold));
        default:
            return player.request(RemoteBindSignal::Take,
                                  RemoteBindRewardPayloadBaseRef<false>::create_single(0, sent % 10, 3, 0, 0),
                                  static_cast<int>(RemoteBindTakeCategory::SingleClear));
        }
    }

    void sendNext() { exchange.send(server, nextRequest(), libp::system_monotonic_now()); }

    bool transmit(const libp::IPEndPoint& /*to*/, std::string_view datagram) override
    {
        return send(socket.get(), datagram.data(), datagram.size(), 0) > 0;
    }

    void deliver(const libp::IPEndPoint& /*from*/, libp::Dynamic message, std::size_t /*bytes*/) override
    {
        const ServerReply reply{std::move(message.cast<Record>())};
        expect(reply.code() == RemoteBindResultCode::Okay, "a request was refused");
        player.merge(reply);
        answered = true;
    }

    void connected(const libp::IPEndPoint& /*peer*/) override {}
    void disconnected(const libp::IPEndPoint& /*peer*/) override { expect(false, "a connection was lost"); }

    const libp::IPEndPoint server;
    const NetContractConf conf{.connective = true};
    libp::Descriptor socket;
    NetExchange exchange{conf, *this};
    ProtocolClient player;
    int sent = 0;
    bool answered = false;
    std::deque<Clock::time_point> due;
};

class LoadGenerator {
public:
    /// Connects and signs in every client.
    explicit LoadGenerator(const libp::IPEndPoint& server)
    {
        rlimit descriptors{};
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);

        poller.reset(epoll_create1(0));
        for (int number = 0; number < ClientCount; ++number) {
            LoadClient& client = clients.emplace_back(server, number);
            epoll_event readable{.events = EPOLLIN, .data = {.ptr = &client}};
            expect(epoll_ctl(poller.get(), EPOLL_CTL_ADD, client.descriptor(), &readable) == 0,
                   "cannot watch a socket");
            client.ask(Clock::now());
            poll(0);
        }
        drain();
    }

    /// Requests fall due by the clock, whether or not the server keeps up.
    void runSteadily()
    {
        const auto start = Clock::now();
        for (int request = 0; request < SteadyRate * RunTime.count(); ++request) {
            const auto due = start + std::chrono::nanoseconds(1s) * request / SteadyRate;
            while (Clock::now() < due)
                poll(1);
            clients[request % ClientCount].ask(due);
        }
        report("server, at a steady rate", start);
    }

    /// Every client asks again as soon as it has its reply.
    void runFlatOut()
    {
        const auto start = Clock::now();
        for (; Clock::now() < start + RunTime; poll(1)) {
            for (LoadClient& client : clients) {
                if (client.idle())
                    client.ask(Clock::now());
            }
        }
        report("server, flat out", start);
    }

private:
    void poll(int timeoutMs)
    {
        std::array<epoll_event, 256> events;
        const int count = epoll_wait(poller.get(), events.data(), events.size(), timeoutMs);
        for (int i = 0; i < count; ++i) {
            if (const auto latency = static_cast<LoadClient*>(events[i].data.ptr)->receive())
                latencies.push_back(latency->count() * 1000);
        }
        if (Clock::now() < nextKeepAlive)
            return;
        nextKeepAlive = Clock::now() + 100ms;
        for (LoadClient& client : clients)
            client.keepAlive();
    }

    /// Waits for all replies and hands over their latencies in milliseconds.
    std::vector<double> drain()
    {
        for (const auto limit = Clock::now() + Patience; !std::ranges::all_of(clients, &LoadClient::idle);
             poll(1))
            expect(Clock::now() < limit, "a request was not answered");
        return std::exchange(latencies, {});
    }

    void report(const char* name, Clock::time_point start)
    {
        std::vector<double> sorted = drain();
        const double rate = static_cast<double>(sorted.size()) / Seconds(Clock::now() - start).count();
        std::ranges::sort(sorted);
        std::printf("%-32s %7.0f requests/s   median %5.1f ms   99th percentile %5.1f ms\n", name, rate,
                    sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100]);
    }

    libp::Descriptor poller;
    std::deque<LoadClient> clients;
    std::vector<double> latencies;
    Clock::time_point nextKeepAlive;
};

/// Rewrites rows of an account's size.
void runBareSqlite(const std::string& file, int rowsPerCommit)
{
    constexpr std::size_t RowBytes = 1200;
    server::Database database(file);
    database.run("CREATE TABLE IF NOT EXISTS rows (id INTEGER PRIMARY KEY, data BLOB)");

    int rows = 0;
    const auto start = Clock::now();
    while (Clock::now() < start + 2s) {
        database.transaction([&] {
            for (const int end = rows + rowsPerCommit; rows < end; ++rows)
                database.run("REPLACE INTO rows VALUES (?, ?)", rows % ClientCount,
                             std::string(RowBytes, static_cast<char>(rows)));
        });
    }
    std::printf("bare SQLite, %3d rows per commit %7.0f rows/s\n", rowsPerCommit,
                rows / Seconds(Clock::now() - start).count());
}

} // namespace

int main()
try {
    const TempFolder folder;
    runBareSqlite(folder.path("bare.db"), 1);
    runBareSqlite(folder.path("bare.db"), 100);

    ServerProcess process({"--listen", "127.0.0.1:0", "--database", folder.path("server.db")});
    LoadGenerator load(process.endpoint());
    load.runSteadily();
    load.runFlatOut();
    std::printf("server's peak memory             %7ld MB\n", process.peakMemoryKb() / 1024);
    std::printf("goal: 5000 requests/s from %d clients, 99th percentile under 100 ms, under 200 MB\n",
                ClientCount);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}

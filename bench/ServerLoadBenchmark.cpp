// The load generator: 1,000 connected clients against the program quantiver-server on loopback. Every request
// changes an account and is on the disk before its reply. The reference is SQLite alone, with the same
// settings.

#include "net/NetContract.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "server/requests/RequestHandler.h"
#include "support/ProtocolClient.h"
#include "support/ServerProcess.h"

#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using server::Record;

constexpr int ClientCount = 1000;
constexpr int SteadyRate = 6000;
constexpr auto RunTime = 10s;
constexpr auto Patience = 20s;

/// One connection with one request in flight, as the game has. Requests that fall due meanwhile wait their
/// turn, and that wait counts as latency.
class LoadClient {
public:
    LoadClient(const libp::IPEndPoint& server, int number)
        : server(server), player({}, "load" + std::to_string(number))
    {
    }

    /// The first request is the handshake. Until `repeatUntil`, each reply brings another request due.
    void ask(Clock::time_point time, Clock::time_point repeatUntil = {})
    {
        const std::scoped_lock lock(mutex);
        busyUntil = repeatUntil;
        due.push_back(time);
        if (due.size() == 1)
            sendNext();
    }

    /// Waits for all replies and hands over their latencies in milliseconds.
    std::vector<double> collect()
    {
        std::unique_lock lock(mutex);
        if (!idle.wait_for(lock, Patience, [this] { return due.empty(); }) || refused)
            throw std::runtime_error("a request was refused or not answered");
        return std::exchange(latencies, {});
    }

private:
    Record nextRequest()
    {
        if (sent++ == 0)
            return player.request(RemoteBindSignal::Handshake, server::RequestHandler::ProtocolVersion);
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

    void sendNext() { contract->send(server, nextRequest()); }

    void receive(const ServerReply& reply)
    {
        const auto now = Clock::now();
        const std::scoped_lock lock(mutex);
        refused |= reply.code() != RemoteBindResultCode::Okay;
        player.merge(reply);
        latencies.push_back(Seconds(now - due.front()).count() * 1000);
        due.pop_front();
        if (now < busyUntil)
            due.push_back(now);
        if (due.empty())
            idle.notify_one();
        else
            sendNext();
    }

    const libp::IPEndPoint server;
    std::mutex mutex;
    std::condition_variable idle;
    ProtocolClient player;
    int sent = 0;
    bool refused = false;
    Clock::time_point busyUntil;
    std::deque<Clock::time_point> due;
    std::vector<double> latencies;
    const libp::counted_ptr<NetContract> contract =
        NetContract::create({.connective = true,
                             .addr_type = libp::NetAddressType::IPv4,
                             .message_callback = [this](NetContractResponse heard) {
                                 receive({std::move(heard.payload.cast<Record>())});
                             }});
};

using Clients = std::deque<LoadClient>;

void report(const char* name, Clients& clients, Clock::time_point start)
{
    std::vector<double> latencies;
    for (LoadClient& client : clients)
        std::ranges::copy(client.collect(), std::back_inserter(latencies));
    const double rate = static_cast<double>(latencies.size()) / Seconds(Clock::now() - start).count();
    std::ranges::sort(latencies);
    std::printf("%-32s %7.0f requests/s   median %5.1f ms   99th percentile %5.1f ms\n", name, rate,
                latencies[latencies.size() / 2], latencies[latencies.size() * 99 / 100]);
}

void connect(Clients& clients, const libp::IPEndPoint& server)
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    for (int number = 0; number < ClientCount; ++number)
        clients.emplace_back(server, number).ask(Clock::now());
    for (LoadClient& client : clients)
        client.collect();
}

void runSteadily(Clients& clients)
{
    const auto start = Clock::now();
    for (int request = 0; request < SteadyRate * RunTime.count(); ++request) {
        const auto due = start + std::chrono::nanoseconds(1s) * request / SteadyRate;
        std::this_thread::sleep_until(due);
        clients[request % ClientCount].ask(due);
    }
    report("server, at a steady rate", clients, start);
}

void runFlatOut(Clients& clients)
{
    const auto start = Clock::now();
    for (LoadClient& client : clients)
        client.ask(Clock::now(), start + RunTime);
    report("server, flat out", clients, start);
}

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
    Clients clients;
    connect(clients, process.endpoint());
    runSteadily(clients);
    runFlatOut(clients);
    std::printf("server's peak memory             %7ld MB\n", process.peakMemoryKb() / 1024);
    std::printf("goal: 5000 requests/s from %d clients, 99th percentile under 100 ms, under 200 MB\n",
                ClientCount);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}

/*
 * Runs the server as a process of its own and judges it from outside, by its exit code, its
 * output, its database file and what clients receive over UDP. The fixture's folder holds the
 * database, so servers started one after another in a test share their accounts. In the kill test,
 * collectors buy on threads of their own while the main thread kills and restarts the server; two
 * atomics in each collector report its progress and any failure.
 */
#include "foundation/threads/thread.h"
#include "server/ServerFixture.h"
#include "support/ServerProcess.h"

#include <atomic>
#include <csignal>
#include <deque>
#include <thread>

namespace {

using testing::HasSubstr;
using testing::Not;

class ServerProgram : public testing::Test {
protected:
    // Port 0 lets the system pick a free one, which the process's endpoint then tells.
    std::vector<std::string> listeningOn(const std::string& address = "127.0.0.1:0") const
    {
        return {"--listen", address, "--database", folder.path("server.db")};
    }

    TempFolder folder;
};

TEST_F(ServerProgram, StopsCleanlyOnASignalAndNeverLogsOrStoresANativeId)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        ServerProcess process(listeningOn());
        for (const char* nativeId : {"secret-id", "123456789012"}) {
            ProtocolClient client(ProtocolClient::overUdp(process.endpoint()), nativeId);
            EXPECT_EQ(client.signIn().code(), Okay);
        }
        EXPECT_EQ(process.stop(signal), 0);
        EXPECT_THAT(process.output(), AllOf(HasSubstr("a guest signed in"), Not(HasSubstr("secret-id")),
                                            Not(HasSubstr("123456789012"))));
    }

    std::ostringstream stored;
    stored << std::ifstream(folder.path("server.db")).rdbuf();
    // Finding "gold" shows that records are readable in the file, so the id is not missing merely
    // because nothing was read.
    EXPECT_THAT(stored.str(), AllOf(HasSubstr("gold"), Not(HasSubstr("secret-id"))));
}

TEST_F(ServerProgram, AFailedStartIsExplainedInOneLine)
{
    ServerProcess first(listeningOn());
    folder.write("notes.txt", std::string(4096, 'x'));
    folder.write("codes.txt", "# Summer\nC0FFEE 3\n");
    server::Database(folder.path("future.db")).run("PRAGMA user_version = 99");

    const std::vector<std::pair<std::vector<std::string>, const char*>> cases{
        {listeningOn(first.endpoint().make_str(true)), "the port is in use"},
        {listeningOn("127.0.0.1:65536"), "HOST:PORT"},
        {{"--database", folder.path("notes.txt")}, "not a database"},
        {{"--database", folder.path("missing/server.db")}, "cannot use the database"},
        {{"--database", folder.path("future.db")}, "newer version"},
        {{"--database", folder.path("server.db"), "--promotion-codes", folder.path("codes.txt")}, "line 2"},
    };
    for (const auto& [arguments, explanation] : cases) {
        ServerProcess process(arguments);
        EXPECT_EQ(process.wait(), 1);
        EXPECT_THAT(process.output(), HasSubstr(explanation));
        EXPECT_EQ(std::ranges::count(process.output(), '\n'), 1);
    }
}

/// Takes one free item after another, so its count tells how often the server has done that.
class Collector {
public:
    Collector(const libp::IPEndPoint& server, const std::string& nativeId)
        : client(ProtocolClient::overUdp(server), nativeId)
    {
    }

    std::atomic<int> acknowledged = 0;
    std::atomic<bool> failed = false;

private:
    void collect(const std::stop_token& stop)
    {
        client.signIn();
        while (!stop.stop_requested() && !failed) {
            const ServerReply reply = client.buy(Buy::StartingItemByAd, StartingItem::Blade);
            // The count must rise by exactly one with each reply. If item 3 was acknowledged and
            // then lost, the next purchase gives 3 where 4 is due; if it was made twice more, the
            // count overshoots. A reply other than Okay fails before the counter is raised.
            failed = reply.code() != Okay ||
                     client.user().starting_item().get(StartingItem::Blade) != ++acknowledged;
        }
    }

    ProtocolClient client;
    // Declared last because it starts at once and uses the members above. Being destroyed first,
    // it is stopped and joined before they go.
    std::jthread thread{[this](const std::stop_token& stop) { collect(stop); }};
};

void awaitProgress(const std::deque<Collector>& collectors)
{
    for (const Collector& collector : collectors) {
        // The first new item may have been carried out before this call, but the second is asked
        // for only after the first is acknowledged, so it proves that the server works now. From 5
        // the goal is 7.
        const int goal = collector.acknowledged + 2;
        while (collector.acknowledged < goal && !collector.failed)
            libp::sleep(1);
    }
}

// For a long run: QUANTIVER_KILLS=50 server_tests --gtest_filter='*Killed*'
TEST_F(ServerProgram, KilledUnderLoadItLosesNoAcknowledgedChangeAndMakesNoneTwice)
{
    const char* wanted = std::getenv("QUANTIVER_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 2;

    std::optional<ServerProcess> process(listeningOn());
    const libp::IPEndPoint endpoint = process->endpoint();
    // A deque leaves its elements in place as it grows, and the threads hold pointers to them. It
    // is destroyed before the process, so the collectors finish while a server can still answer.
    std::deque<Collector> collectors;
    while (collectors.size() < 16)
        collectors.emplace_back(endpoint, "collector" + std::to_string(collectors.size()));

    for (int kill = 0; kill < kills; ++kill) {
        awaitProgress(collectors);
        process->stop(SIGKILL);
        // The clients keep sending to the first address, so the new server has to take the same
        // port.
        process.emplace(listeningOn(endpoint.make_str(true))).endpoint();
    }
    awaitProgress(collectors);

    for (const Collector& collector : collectors)
        EXPECT_FALSE(collector.failed) << "at item " << collector.acknowledged;
}

} // namespace

#include "support/TestServer.h"

#include <random>
#include <stdexcept>

namespace {

constexpr const char* DatabaseName = "server.db";
constexpr const char* CodesName = "codes.txt";

/// A server that stops and starts again keeps its port, so the port lies below the range from which the
/// system gives clients' sockets theirs: none of the tests running beside it can take it in between.
constexpr int FirstQuietPort = 20000;
constexpr int QuietPorts = 12000;
constexpr int MostTries = 100;

} // namespace

TestServer::TestServer(const std::string& promotionCodes)
    : TestAccounts(path(DatabaseName)), options{.databaseFile = path(DatabaseName),
                                                .promotionCodesFile = path(CodesName)}
{
    write(CodesName, promotionCodes);
    startOnAQuietPort();
}

void TestServer::startOnAQuietPort()
{
    const int first = static_cast<int>(std::random_device()() % QuietPorts);
    for (int tried = 0;; ++tried) {
        const int port = FirstQuietPort + (first + tried) % QuietPorts;
        options.listen = {libp::IPEndPoint::Loopback, static_cast<unsigned short>(port)};
        try {
            start();
            return;
        } catch (const std::runtime_error&) {
            if (tried == MostTries)
                throw;
        }
    }
}

void TestServer::restart()
{
    stop();
    start();
}

void TestServer::limitLoopback()
{
    stop();
    options.trustLoopback = false;
    start();
}

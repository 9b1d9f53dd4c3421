#include "support/TestServer.h"

namespace {

constexpr const char* DatabaseName = "server.db";
constexpr const char* CodesName = "codes.txt";

} // namespace

TestServer::TestServer(const std::string& promotionCodes)
    : TestAccounts(path(DatabaseName)), options{.databaseFile = path(DatabaseName),
                                                .promotionCodesFile = path(CodesName)}
{
    write(CodesName, promotionCodes);
    start();
    options.listen = running->endpoint();
}

void TestServer::restart()
{
    stop();
    start();
}

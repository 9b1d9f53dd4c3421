#pragma once

#include "server/Server.h"
#include "support/TempFolder.h"
#include "support/TestAccounts.h"

#include <optional>

/// A real server on a free loopback port, with a database that goes when it does. It runs from construction
/// on; its accounts can be prepared and inspected whether it runs or not. Link `server_fixture`.
class TestServer : private TempFolder, public TestAccounts {
public:
    /// `promotionCodes` is the text of the operator's file, such as "C0FFEE 1".
    explicit TestServer(const std::string& promotionCodes = "");

    /// Always on the same port.
    void start() { running.emplace(options); }
    void stop() { running.reset(); }
    void restart();
    bool isRunning() const { return running.has_value(); }
    /// Restarts with the limits per address on loopback too, where a test's clients are.
    void limitLoopback();

    const libp::IPEndPoint& endpoint() const { return options.listen; }
    /// "127.0.0.1:PORT"
    std::string address() const { return endpoint().make_str(true); }
    const std::string& databaseFile() const { return options.databaseFile; }

private:
    void startOnAQuietPort();

    server::ServerOptions options;
    std::optional<server::Server> running;
};

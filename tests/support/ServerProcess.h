#pragma once

#include "net/socket/resolve_endpoint.h"
#include "support/ChildProcess.h"

/// The program quantiver-server.
class ServerProcess : public ChildProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments)
        : ChildProcess(QUANTIVER_SERVER_PROGRAM, std::move(arguments))
    {
    }

    /// Waits until it listens; throws if it ends first.
    libp::IPEndPoint endpoint() { return libp::resolve_endpoint(awaitLine("listening on ")); }
};

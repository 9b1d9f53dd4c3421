#pragma once

#include "net/socket/IPEndPoint.h"
#include "support/TempFolder.h"

#include <sys/types.h>

#include <optional>
#include <vector>

/// The program quantiver-server, which is killed at the latest when this object or the thread that made it
/// goes.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Waits until it listens; throws if it ends first.
    libp::IPEndPoint endpoint();

    /// These wait for the end and return the exit status, or -1 if a signal ended it.
    int wait();
    int stop(int signal);

    /// The standard output and error so far.
    std::string output() const;
    long peakMemoryKb() const;

private:
    bool hasEnded(int waitOptions);

    TempFolder folder;
    pid_t pid;
    std::optional<int> status;
};

#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <optional>
#include <vector>

/// A running program, which is killed at the latest when this object or the thread that made it goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for a line with the label, in a file or else in the output, and returns the rest of that line.
    /// Throws if the program ends first.
    std::string awaitLine(const std::string& label, const std::string& file = "");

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

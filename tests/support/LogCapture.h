/*
 * Swaps in a sink that copies each logged line into a list under a mutex, and puts the former sink
 * back at its end, so nested captures must end in reverse order.
 */
#pragma once

#include "foundation/log_sink.h"

#include <mutex>
#include <string>
#include <vector>

/// Notes every line that any thread logs while it exists.
class LogCapture {
public:
    LogCapture()
    {
        previous = libp::set_log_sink([this](std::string_view line) {
            const std::scoped_lock lock(mutex);
            logged.emplace_back(line);
        });
    }

    // The installed sink holds this object's address, so the object must stay where it was made.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { libp::set_log_sink(previous); }

    std::vector<std::string> lines() const
    {
        const std::scoped_lock lock(mutex);
        return logged;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> logged;
    libp::log_sink previous;
};

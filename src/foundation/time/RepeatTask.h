#pragma once

#include "foundation/time/Stopwatch.h"

#include <functional>

namespace libp {

/// A handler that is told how many milliseconds its task has been enabled. Begins disabled.
class RepeatTask {
public:
    explicit RepeatTask(const std::function<void(long long)>& handler);

    bool isEnabled() const { return !stopwatch.isStopped(); }
    void setEnabled(bool enabled);

    /// Throws while disabled.
    void invoke();

private:
    Stopwatch stopwatch;
    std::function<void(long long)> handler;
};

} // namespace libp

#pragma once

#include "foundation/time/Stopwatch.h"

/// The milliseconds for which a board has been running. It begins stopped at zero.
class BoardClock {
public:
    /// From now on it counts only the frames it is told of, and never looks at the time.
    void followFrames() { followsFrames = true; }
    void countFrame(float seconds);

    void setRunning(bool on);

    /// Runs on from zero.
    void restart();

    long long get() const;

private:
    libp::Stopwatch stopwatch;
    double frameSeconds = 0;
    bool followsFrames = false;
    bool started = false;
};

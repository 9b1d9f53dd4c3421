#pragma once

#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"

#include <algorithm>
#include <atomic>
#include <cmath>

/// Freezes the wall clock and the stopwatches' clock for as long as it lives; they move only when told to.
/// One at a time. Other threads may read the clocks meanwhile.
class ManualClock {
public:
    /// 2024-01-01 00:00 UTC, a Monday.
    static constexpr long long DefaultStart = 1'704'067'200'000;

    explicit ManualClock(long long wallTime = DefaultStart)
    {
        wall = wallTime;
        monotonic = libp::monotonic_now();
        libp::set_wall_clock([] { return wall.load(); });
        libp::set_monotonic_clock([] { return monotonic.load(); });
    }

    ~ManualClock()
    {
        libp::set_wall_clock(nullptr);
        libp::set_monotonic_clock(nullptr);
    }

    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    /// Lets time pass on both clocks.
    void advance(long long ms)
    {
        wall += ms;
        monotonic += ms;
    }

    /// The same for a frame's time, carrying fractions of a millisecond over.
    void advanceSeconds(float seconds)
    {
        owedMs += static_cast<double>(seconds) * libp::MillisPerSecond;
        const long long wholeMs = std::max(std::llround(owedMs), 0LL);
        owedMs -= static_cast<double>(wholeMs);
        advance(wholeMs);
    }

    /// Sets the wall clock alone, as a player who changes the date does.
    void setWallTime(long long wallTime) { wall = wallTime; }

private:
    double owedMs = 0;
    static inline std::atomic<long long> wall;
    static inline std::atomic<long long> monotonic;
};

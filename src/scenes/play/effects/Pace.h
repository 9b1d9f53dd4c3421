#pragma once

#include <functional>

/// Shortens the times of effects while a replay is watched faster.
class Pace {
public:
    /// Normal speed.
    Pace() = default;
    /// `replayFactor` is asked anew for every time, for as long as an effect runs.
    explicit Pace(std::function<float()> replayFactor) : factor(std::move(replayFactor)) {}

    /// For frame tasks, in whole milliseconds.
    long long ms(float normalMs) const { return static_cast<long long>(normalMs / factor()); }
    /// For actions.
    float seconds(float normalSeconds) const { return normalSeconds / factor(); }

    /// The same, for the few times that are divided in double precision.
    long long preciseMs(double normalMs) const { return static_cast<long long>(normalMs / factor()); }
    double preciseSeconds(double normalSeconds) const { return normalSeconds / factor(); }

    /// The pace as it is now, which later changes of speed leave alone.
    Pace frozen() const
    {
        return Pace([now = factor()] { return now; });
    }

private:
    std::function<float()> factor = [] { return 1.F; };
};

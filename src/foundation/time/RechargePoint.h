#pragma once

namespace libp {

/// Points that refill by the wall clock, up to a maximum.
struct RechargePoint {
    /// The moment from which points are counted.
    long long base_time = 0;
    /// Milliseconds that earn one point; must be positive.
    long long interval = 1;
    int maximum = 0;

    int getPoint() const;
    void push(int count);

    /// Spends points, or returns false and changes nothing when too few are held.
    bool pop(int count);

    /// Milliseconds until the next point; -1 when full.
    long long getRemainingTime() const;
};

} // namespace libp

#pragma once

#include <algorithm>
#include <optional>

/// Bytes that may be spent, refilled at a steady rate up to a ceiling. Times are in milliseconds. It starts
/// full.
class NetAllowance {
public:
    /// What may be spent now.
    double refill(long long now, double perSecond, double ceiling)
    {
        const double saved = bytes ? *bytes + static_cast<double>(now - time) * perSecond / 1000 : ceiling;
        bytes = std::min(ceiling, saved);
        time = now;
        return *bytes;
    }

    void spend(double spent) { *bytes -= spent; }

private:
    std::optional<double> bytes;
    long long time = 0;
};

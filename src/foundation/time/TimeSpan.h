#pragma once

namespace libp {

constexpr long long MillisPerSecond = 1000;
constexpr long long MillisPerMinute = 60 * MillisPerSecond;
constexpr long long MillisPerHour = 60 * MillisPerMinute;
constexpr long long MillisPerDay = 24 * MillisPerHour;

/// A duration split up for countdown texts. The largest unit is not limited, and a negative duration has
/// parts that are zero or negative.
template <long long LargestUnit>
class TimeSpanBy {
public:
    constexpr explicit TimeSpanBy(long long ms) : length(ms) {}

    constexpr long long total() const { return length; }
    constexpr long long milliseconds() const { return part<1, MillisPerSecond>(); }
    constexpr long long seconds() const { return part<MillisPerSecond, MillisPerMinute>(); }
    constexpr long long minutes() const { return part<MillisPerMinute, MillisPerHour>(); }
    constexpr long long hours() const { return part<MillisPerHour, MillisPerDay>(); }
    constexpr long long days() const { return part<MillisPerDay, MillisPerDay>(); }

private:
    template <long long Unit, long long NextUnit>
    constexpr long long part() const
    {
        static_assert(Unit <= LargestUnit, "this span has no such part");
        return (Unit == LargestUnit ? length : length % NextUnit) / Unit;
    }

    long long length;
};

using TimeSpanByDays = TimeSpanBy<MillisPerDay>;
using TimeSpanByHours = TimeSpanBy<MillisPerHour>;
using TimeSpanByMinutes = TimeSpanBy<MillisPerMinute>;

} // namespace libp

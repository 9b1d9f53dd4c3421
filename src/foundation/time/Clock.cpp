#include "foundation/time/Clock.h"

#include <atomic>
#include <chrono>

namespace libp {
namespace {

template <typename Clock>
long long read()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

constexpr ClockSource SystemWallClock = read<std::chrono::system_clock>;

std::atomic<ClockSource> wallClock{SystemWallClock};
std::atomic<ClockSource> monotonicClock{system_monotonic_now};

} // namespace

long long now()
{
    return wallClock.load()();
}

long long monotonic_now()
{
    return monotonicClock.load()();
}

long long system_monotonic_now()
{
    return read<std::chrono::steady_clock>();
}

void set_wall_clock(ClockSource source)
{
    wallClock = source ? source : SystemWallClock;
}

void set_monotonic_clock(ClockSource source)
{
    monotonicClock = source ? source : system_monotonic_now;
}

} // namespace libp

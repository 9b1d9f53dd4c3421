#pragma once

namespace libp {

/// Reads a clock in milliseconds. Called from any thread.
using ClockSource = long long (*)();

/// The wall clock: milliseconds since 1970-01-01 UTC. It can jump, so measure durations with a Stopwatch.
long long now();

/// The clock of the stopwatches: milliseconds since an arbitrary moment, never going back.
long long monotonic_now();

/// The system's monotonic clock, whatever source is set: for waiting on the outside world.
long long system_monotonic_now();

/// Replace the source of now() and of monotonic_now(); null restores the system's.
void set_wall_clock(ClockSource source);
void set_monotonic_clock(ClockSource source);

} // namespace libp

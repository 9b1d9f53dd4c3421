#pragma once

#include <atomic>

namespace libp {

/// Counts milliseconds of the monotonic clock, leaving out the time it is stopped. One thread controls it;
/// any thread may read it. Asking for a state it cannot enter throws and changes nothing.
class Stopwatch {
public:
    Stopwatch() = default;
    Stopwatch(const Stopwatch& other) : state(other.state.load()) {}
    Stopwatch& operator=(const Stopwatch& other);

    void start();
    void stop();
    void resume();

    /// Back to not started.
    void reset();

    /// Milliseconds counted so far; 0 before the start.
    long long get() const;

    bool isStarted() const;

    /// False before the start.
    bool isStopped() const;

private:
    enum Phase : unsigned { NotStarted, Running, Stopped };

    /// One word, so that a reader never sees half of a change.
    struct State {
        /// While running, the clock's reading at which the count was 0; otherwise the count.
        long long time : 62;
        Phase phase : 2;
    };

    std::atomic<State> state{State{0, NotStarted}};
};

} // namespace libp

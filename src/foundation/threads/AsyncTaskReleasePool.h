#pragma once

#include "foundation/threads/AsyncTask.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace libp {

class Stopwatch;

/// Holds a reference to every task from its start until a minute of game time after its report. The pool is
/// never destroyed, so a report may arrive at any moment; its sweeper thread is joined at exit.
class AsyncTaskReleasePool {
public:
    static constexpr long long KeepMs = 60'000;

    static AsyncTaskReleasePool* instance();

    /// Hands in the game clock, which must live until it is replaced. With null, game time stands still.
    void timer_init(const Stopwatch* gameClock);

    /// Keeps a running task.
    void hold(AsyncTask* task);

    /// Starts the last minute of a reported task.
    void push(AsyncTask* task);

    /// Releases the tasks whose time has come, oldest first. The sweeper does this ten times a second.
    void update();

private:
    AsyncTaskReleasePool() = default;

    /// Starts the sweeper.
    void init();
    void sweep();
    void stop();
    bool waitForNextSweep();
    long long gameTime() const;

    std::mutex mutex;
    std::condition_variable changed;
    const Stopwatch* clock = nullptr;
    std::map<AsyncTask*, counted_ptr<AsyncTask>> running;
    /// By release time.
    std::map<long long, counted_ptr<AsyncTask>> entries;
    bool stopped = false;
    std::once_flag started;
    std::thread sweeper;
};

} // namespace libp

#include "foundation/threads/AsyncTaskReleasePool.h"

#include "foundation/time/Stopwatch.h"

#include <cstdlib>
#include <vector>

namespace libp {

AsyncTaskReleasePool* AsyncTaskReleasePool::instance()
{
    static auto* const pool = new AsyncTaskReleasePool;
    return pool;
}

void AsyncTaskReleasePool::timer_init(const Stopwatch* gameClock)
{
    const std::scoped_lock lock(mutex);
    clock = gameClock;
}

void AsyncTaskReleasePool::hold(AsyncTask* task)
{
    const std::scoped_lock lock(mutex);
    running.emplace(task, counted_ptr(task));
}

void AsyncTaskReleasePool::push(AsyncTask* task)
{
    std::call_once(started, [this] { init(); });

    const std::scoped_lock lock(mutex);
    long long releaseTime = gameTime() + KeepMs;
    while (entries.contains(releaseTime))
        ++releaseTime;
    entries.emplace(releaseTime, counted_ptr(task));
    running.erase(task);
    changed.notify_one();
}

void AsyncTaskReleasePool::update()
{
    // Declared before the lock: what a task captured may use the pool while it is destroyed.
    std::vector<counted_ptr<AsyncTask>> due;

    const std::scoped_lock lock(mutex);
    const auto end = entries.upper_bound(gameTime());
    for (auto entry = entries.begin(); entry != end; entry = entries.erase(entry))
        due.push_back(std::move(entry->second));
}

void AsyncTaskReleasePool::init()
{
    sweeper = std::thread([this] { sweep(); });
    std::atexit([] { instance()->stop(); });
}

void AsyncTaskReleasePool::sweep()
{
    while (waitForNextSweep())
        update();
}

void AsyncTaskReleasePool::stop()
{
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        clock = nullptr;
    }
    changed.notify_one();
    sweeper.join();
}

bool AsyncTaskReleasePool::waitForNextSweep()
{
    constexpr std::chrono::milliseconds Period{100};
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return stopped || !entries.empty(); });
    return !changed.wait_for(lock, Period, [this] { return stopped; });
}

long long AsyncTaskReleasePool::gameTime() const
{
    return clock ? clock->get() : 0;
}

} // namespace libp

#include "services/tasks/DependentRepeatTask.h"

#include "foundation/error.h"

#include <algorithm>

DependentRepeatTask* DependentRepeatTask::create(long long delay, long long duration, const Handler& handler)
{
    if (!handler)
        throw libp::error("DependentRepeatTask::create() handler is null.");
    return engine::create<DependentRepeatTask>(delay, duration, handler);
}

DependentRepeatTask* DependentRepeatTask::createLoop(long long delay, long long duration,
                                                     const Handler& handler)
{
    DependentRepeatTask* task = create(delay, duration, handler);
    task->loop(true);
    return task;
}

DependentRepeatTask::DependentRepeatTask(long long delay, long long duration, Handler handler)
    : DependentTask(delay), delayMs(delay), durationMs(duration), handler(std::move(handler))
{
}

void DependentRepeatTask::update_internal(long long gameTime)
{
    if (terminated)
        throw libp::error("DependentTask::update() unexpected terminated state!");

    currentProgress = progressAt(gameTime);
    handler(DependentRepeatTaskContext(this));
    called = true;

    // A handler that took the task away has decided what becomes of it. One that moved it to another node has
    // only changed its owner: the run goes on, and ends, there.
    if (!getParent())
        return;
    if (terminated || (last() && !looping)) {
        removeFromParent();
    } else if (last()) {
        begin(begin() + durationMs);
        called = false;
    }
}

DependentRepeatTask::Progress DependentRepeatTask::progressAt(long long gameTime) const
{
    if (durationMs <= 0)
        return devider();
    return static_cast<int>(devider() * std::min(gameTime - begin(), durationMs) / durationMs);
}

#include "foundation/time/RepeatTask.h"

#include "foundation/error.h"

namespace libp {

RepeatTask::RepeatTask(const std::function<void(long long)>& handler) : handler(handler)
{
    stopwatch.start();
    stopwatch.stop();
}

void RepeatTask::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (enabled)
        stopwatch.resume();
    else
        stopwatch.stop();
}

void RepeatTask::invoke()
{
    if (!isEnabled())
        throw error("RepeatTas::invoke() task is disabled.");
    handler(stopwatch.get());
}

} // namespace libp

#include "services/libgx/schedule.h"

#include "engine/core/PostQueue.h"
#include "foundation/time/Clock.h"

namespace libgx {
namespace {

/// Waiting in the engine's queue needs no thread, and ends when the engine does.
void postUntilDue(long long due, std::function<void()> work)
{
    engine::post([due, work = std::move(work)]() mutable {
        if (libp::monotonic_now() >= due)
            work();
        else
            postUntilDue(due, std::move(work));
    });
}

} // namespace

void schedule(const std::function<void()>& work)
{
    engine::post(work);
}

void schedule(long long delay, const std::function<void()>& work)
{
    postUntilDue(libp::monotonic_now() + delay, work);
}

} // namespace libgx

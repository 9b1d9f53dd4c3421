/*
 * Hands work to the engine's post queue, at once or from a background thread that sleeps first.
 */
#include "services/libgx/schedule.h"

#include "engine/core/PostQueue.h"
#include "foundation/threads/thread.h"

namespace libgx {

void schedule(const std::function<void()>& work)
{
    engine::post(work);
}

void schedule(long long delay, const std::function<void()>& work)
{
    libp::run([delay, work] {
        libp::sleep(delay);
        schedule(work);
    });
}

} // namespace libgx

#include "engine/core/PostQueue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace engine {
namespace {

using Work = std::function<void()>;

class WorkQueue {
public:
    void push(Work work)
    {
        const std::lock_guard lock(mutex);
        pending.push_back(std::move(work));
    }

    /// Empty when nothing waits.
    Work pop()
    {
        const std::lock_guard lock(mutex);
        if (pending.empty())
            return {};
        Work work = std::move(pending.front());
        pending.pop_front();
        return work;
    }

    std::size_t size()
    {
        const std::lock_guard lock(mutex);
        return pending.size();
    }

private:
    std::mutex mutex;
    std::deque<Work> pending;
};

WorkQueue& queue()
{
    // Never destroyed: other threads may post until they are joined, which can be while the process exits.
    static auto& instance = *new WorkQueue;
    return instance;
}

} // namespace

void post(std::function<void()> work)
{
    if (work)
        queue().push(std::move(work));
}

void PostQueue::runPending()
{
    for (std::size_t left = queue().size(); left > 0; --left) {
        if (const Work work = queue().pop())
            work();
    }
}

void PostQueue::discardPending()
{
    while (queue().pop()) {
    }
}

} // namespace engine

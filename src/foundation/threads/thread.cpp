#include "foundation/threads/thread.h"

#include <sched.h>

#include <chrono>
#include <thread>

namespace libp {

void run(const std::function<void()>& body)
{
    std::thread(body).detach();
}

void sleep(long long ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int yield()
{
    return sched_yield();
}

} // namespace libp

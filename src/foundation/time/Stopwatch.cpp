#include "foundation/time/Stopwatch.h"

#include "foundation/error.h"
#include "foundation/time/Clock.h"

namespace libp {

Stopwatch& Stopwatch::operator=(const Stopwatch& other)
{
    state = other.state.load();
    return *this;
}

void Stopwatch::start()
{
    if (isStarted())
        throw error("Stopwatch::start() Already started!");
    state = State{monotonic_now(), Running};
}

void Stopwatch::stop()
{
    if (!isStarted())
        throw error("Stopwatch::stop() Not started!");
    if (isStopped())
        throw error("Stopwatch::stop() Already stopped!");
    state = State{get(), Stopped};
}

void Stopwatch::resume()
{
    if (!isStarted())
        throw error("Stopwatch::resume() Not started!");
    if (!isStopped())
        throw error("Stopwatch::resume() Not paused!");
    state = State{monotonic_now() - get(), Running};
}

void Stopwatch::reset()
{
    state = State{0, NotStarted};
}

long long Stopwatch::get() const
{
    const State current = state;
    return current.phase == Running ? monotonic_now() - current.time : current.time;
}

bool Stopwatch::isStarted() const
{
    return state.load().phase != NotStarted;
}

bool Stopwatch::isStopped() const
{
    return state.load().phase == Stopped;
}

} // namespace libp

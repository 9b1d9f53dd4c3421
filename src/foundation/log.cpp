#include "foundation/log.h"

#include "foundation/log_sink.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct Channel {
    std::mutex mutex;
    libp::log_sink sink;
};

std::atomic<bool> switchedOn{true};

/// Lines that a sink causes itself are dropped, or it would wait for its own lock.
thread_local bool insideSink = false;

/// Never destroyed: the destructors of other statics may still log.
Channel& channel()
{
    static auto* const instance = new Channel;
    return *instance;
}

bool deliver(const char* text) noexcept
try {
    const std::lock_guard lock(channel().mutex);
    if (!channel().sink)
        return false;
    channel().sink(text);
    return true;
} catch (...) {
    return false;
}

} // namespace

int logprint(const char* text)
{
    if (!switchedOn || !text || insideSink)
        return 0;
    insideSink = true;
    const bool written = deliver(text);
    insideSink = false;
    return written ? 1 : 0;
}

void logprint_on()
{
    switchedOn = true;
}

void logprint_off()
{
    switchedOn = false;
}

void logprint_stack()
{
    std::fputs("logprint_stack() not implemented.", stdout);
    std::exit(1);
}

namespace libp {

log_sink set_log_sink(log_sink sink)
{
    const std::lock_guard lock(channel().mutex);
    return std::exchange(channel().sink, std::move(sink));
}

void log(const std::string& text)
{
    logprint(text.c_str());
}

} // namespace libp

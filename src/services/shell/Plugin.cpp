/*
 * Carries signals between the game and its shell. `notify` queues an incoming signal under the
 * mutex and schedules a drain, which takes the signals one by one, decodes them and calls the
 * handler. `sendSignal` goes the other way and calls the shell directly. The mutex is not held
 * while either callback runs, because both may call back into this class.
 */
#include "services/shell/Plugin.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "services/libgx/schedule.h"
#include "services/shell/ShellPayload.h"

#include <stdexcept>

namespace {

void logDropped(int code)
{
    libp::log("Plugin::notify() dropped a malformed signal, code: %0", code);
}

std::optional<libp::Dynamic> tryToDecode(const std::string& payload)
try {
    return shell::decode(payload);
} catch (const libp::error&) {
    return std::nullopt;
}

} // namespace

Plugin* Plugin::instance()
{
    // Never destroyed: a Java thread may still notify while the process exits.
    static auto* const plugin = new Plugin;
    return plugin;
}

void Plugin::reset()
{
    handler = nullptr;
    setShell(nullptr);
    // Locked only now, since `setShell` takes the same non-recursive mutex itself.
    const std::scoped_lock lock(mutex);
    pending.clear();
}

void Plugin::setShell(Shell newShell)
{
    const std::scoped_lock lock(mutex);
    // The old shell ends up in the parameter, which outlives the lock, so it is not destroyed
    // under the mutex.
    connectedShell.swap(newShell);
}

void Plugin::sendSignal(int code, const libp::Dynamic& payload)
{
    std::unique_lock lock(mutex);
    // The copy stays callable after the unlock, even if another thread replaces the shell
    // meanwhile.
    const Shell receiver = connectedShell;
    lock.unlock();

    if (receiver)
        receiver(code, shell::encode(payload));
    else
        libp::log("__IMPL_SEND_SIGNAL() method not found");
}

void Plugin::notify(int code, const char* payload)
{
    const std::scoped_lock lock(mutex);
    pending.push_back({code, payload ? payload : ""});
    libgx::schedule([this] { handlePendingEvents(); });
}

void Plugin::init(const Handler& newHandler)
{
    handler = newHandler;
    handlePendingEvents();
}

void Plugin::handlePendingEvents()
{
    // Without a handler the signals stay queued until `init` drains them.
    if (!handler)
        return;
    // The lock is taken anew for each signal, so one that arrives during a delivery is still
    // handled by this loop.
    while (const std::optional<Signal> signal = takePending())
        deliver(*signal);
}

std::optional<Plugin::Signal> Plugin::takePending()
{
    const std::scoped_lock lock(mutex);
    if (pending.empty())
        return std::nullopt;
    Signal oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
}

void Plugin::deliver(const Signal& signal) const
{
    const std::optional<libp::Dynamic> payload = tryToDecode(signal.payload);
    if (!payload) {
        logDropped(signal.code);
        return;
    }
    try {
        // A missing key or a wrong type costs only this signal, and the drain goes on with the
        // next.
        handler(signal.code, *payload);
    } catch (const std::out_of_range&) {
        logDropped(signal.code);
    } catch (const std::bad_cast&) {
        logDropped(signal.code);
    }
}

/*
 * Keeps the waiting requests in a table guarded by one mutex. They enter through add() and leave
 * through complete(), with a reply or an expired deadline, or all together through abandonAll().
 * One condition variable serves both the watchdog, which waits for work or for its end, and
 * waitUntilEmpty(), so every change to the table notifies it.
 */
#include "services/remote/PendingRequests.h"

#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "services/libgx/schedule.h"

namespace {

using Record = libp::DynamicMap<std::string>;

constexpr std::chrono::milliseconds WatchdogPeriod{100};
constexpr auto NoErrorInfo = "(null)";

Record failure(RemoteBindResultCode code, const std::string& errorInfo = NoErrorInfo)
{
    Record record;
    const RemoteBindResultBaseRef<false> result(record);
    result.code(code);
    result.errorinfo(errorInfo);
    return record;
}

Record unreachableResult()
{
    return failure(RemoteBindResultCode::NetworkUnreachable);
}

bool hasMessageKey(const libp::Dynamic& message)
{
    // The type of the message and of its key are checked before receive() casts them, so other
    // messages are dropped quietly.
    if (!message.cast_check<Record>())
        return false;
    const auto& record = message.cast<Record>();
    return record.contains("msgkey") && record.get("msgkey").cast_check<long long>();
}

} // namespace

void PendingRequests::startWatchdog()
{
    if (watchdog.joinable())
        return;
    // Cleared before the thread starts; otherwise a watchdog restarted after stopWatchdog() would
    // end at once.
    stopping = false;
    watchdog = std::thread([this] { watch(); });
}

void PendingRequests::stopWatchdog()
{
    if (!watchdog.joinable())
        return;
    std::unique_lock lock(mutex);
    // Set under the lock, so that the watchdog cannot miss it between testing its condition and
    // falling asleep. The lock is released before the join, because the watchdog needs it to wake
    // up and return.
    stopping = true;
    lock.unlock();
    changed.notify_all();
    watchdog.join();
}

void PendingRequests::watch()
{
    while (true) {
        std::unique_lock lock(mutex);
        // Sleeps without a time limit while the table is empty. Once a request waits, the next
        // wait lasts one period and only stopping cuts it short.
        changed.wait(lock, [this] { return stopping || !requests.empty(); });
        if (changed.wait_for(lock, WatchdogPeriod, [this] { return stopping; }))
            return;
        // expireOverdue() takes the same mutex, which is not recursive.
        lock.unlock();
        expireOverdue();
    }
}

void PendingRequests::add(long long key, Request request)
{
    const std::scoped_lock lock(mutex);
    requests.emplace(key, std::move(request));
    changed.notify_all();
}

void PendingRequests::receive(const libp::IPEndPoint& sender, libp::Dynamic message)
{
    if (!hasMessageKey(message))
        return;
    auto& record = message.cast<Record>();
    const RemoteBindResultBaseRef<false> reply(record);
    // The detail is optional, but whoever logs a failure reads it.
    if (!record.contains("errorinfo"))
        reply.errorinfo(NoErrorInfo);

    const long long key = reply.msgkey();
    const std::optional<ReplyShape> shape = shapeAwaited(key, sender);
    if (!shape)
        return;
    // Checked and logged without the lock, which the engine's thread needs to send. The failure names no
    // field, so that the log names it once, here.
    if (const std::string fault = shape->faultOf(record); !fault.empty()) {
        libp::log("RemoteBind: the reply to %0 does not fit: %1", requestNameOf(shape->signal()), fault);
        // This replaces the contents of the record that `reply` refers to, so the key is gone and
        // has to be written again.
        record = failure(RemoteBindResultCode::MalformedReply, "the reply does not fit");
        reply.msgkey(key);
    }

    // The watchdog may have failed the request meanwhile; then the reply comes too late.
    const std::scoped_lock lock(mutex);
    // One reply completes all entries with this key and server, so a request run twice at once
    // gets both results from the first reply.
    auto [entry, end] = requests.equal_range(key);
    while (entry != end)
        entry = entry->second.server == sender ? complete(entry, record) : std::next(entry);
}

std::optional<ReplyShape> PendingRequests::shapeAwaited(long long key, const libp::IPEndPoint& sender) const
{
    const std::scoped_lock lock(mutex);
    const auto [entry, end] = requests.equal_range(key);
    if (entry == end || entry->second.server != sender)
        return std::nullopt;
    return entry->second.shape;
}

void PendingRequests::expireOverdue()
{
    const long long now = libp::now();
    const std::scoped_lock lock(mutex);
    // A deadline of 5000 expires at 5001, not at 5000. complete() erases the entry and returns the
    // next, so the loop never steps from an erased one.
    for (auto entry = requests.begin(); entry != requests.end();)
        entry = entry->second.deadline < now ? complete(entry, unreachableResult()) : std::next(entry);
}

PendingRequests::Table::iterator PendingRequests::complete(Table::iterator entry, const Record& result)
{
    // Posting under the lock lets a thread that finds the table empty rely on the results being posted.
    libgx::schedule([reporter = std::move(entry->second.reporter), result] { reporter.report(result); });
    // The entry is still in the table here, but a woken waiter needs the lock that the caller
    // holds, and so sees the table after the erasure.
    changed.notify_all();
    return requests.erase(entry);
}

void PendingRequests::abandonAll()
{
    std::unique_lock lock(mutex);
    // The table is emptied under the lock but reported without it, so a reporter that comes back
    // to this object does not deadlock.
    const Table abandoned = std::exchange(requests, {});
    lock.unlock();
    changed.notify_all();

    for (const auto& [key, request] : abandoned)
        request.reporter.report(unreachableResult());
}

bool PendingRequests::empty() const
{
    const std::scoped_lock lock(mutex);
    return requests.empty();
}

std::size_t PendingRequests::size() const
{
    const std::scoped_lock lock(mutex);
    return requests.size();
}

bool PendingRequests::waitUntilEmpty(std::chrono::milliseconds patience, std::size_t leaving)
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, patience, [&] { return requests.size() <= leaving; });
}

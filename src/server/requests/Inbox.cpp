#include "server/requests/Inbox.h"

namespace server {
namespace {

constexpr std::size_t MaxWaiting = 8192;

/// Enough to share the cost of a sync, and few enough that the first does not wait long for the last.
constexpr std::size_t MaxBatch = 512;

} // namespace

void Inbox::post(Entry entry)
{
    const std::scoped_lock lock(mutex);
    if (closed || (entry.request && entries.size() >= MaxWaiting))
        return;
    entries.push_back(std::move(entry));
    changed.notify_one();
}

std::vector<Inbox::Entry> Inbox::takeBatch()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return closed || !entries.empty(); });

    std::vector<Entry> batch;
    for (; !entries.empty() && batch.size() < MaxBatch; entries.pop_front())
        batch.push_back(std::move(entries.front()));
    return batch;
}

void Inbox::close()
{
    const std::scoped_lock lock(mutex);
    closed = true;
    changed.notify_one();
}

} // namespace server

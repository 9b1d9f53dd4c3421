#include "server/requests/Inbox.h"

namespace server {

bool Inbox::post(Entry entry)
{
    const std::scoped_lock lock(mutex);
    if (closed)
        return false;
    const long long id = entry.sender.hash();
    const auto known = senders.find(id);
    const std::size_t queued = known == senders.end() ? 0 : known->second.entries.size();
    if (entry.request && !hasRoom(entry, queued))
        return false;

    Sender& sender = known == senders.end() ? senders[id] : known->second;
    if (queued == 0)
        turns.push_back(id);
    sender.address = entry.address;
    count(entry, queued);
    sender.entries.push_back(std::move(entry));
    changed.notify_one();
    return true;
}

long long Inbox::groupOf(const Entry& entry)
{
    constexpr long long AddressGroup = 1LL << 62;
    return entry.address ? AddressGroup | *entry.address : entry.sender.hash();
}

/// Within the totals, an address that already waits may hold only its share, as though one more address
/// were waiting; and a sender that already waits only its share of its address's.
bool Inbox::hasRoom(const Entry& entry, std::size_t queued) const
{
    if (waiting >= MaxWaiting || waitingBytes + entry.bytes > MaxWaitingBytes ||
        queued >= MaxWaitingPerSender)
        return false;
    const auto found = groups.find(groupOf(entry));
    if (found == groups.end())
        return true;
    const Group& group = found->second;
    const std::size_t shares = groups.size() + 1;
    const std::size_t groupWaiting = MaxWaiting / shares;
    const std::size_t groupBytes = MaxWaitingBytes / shares;
    if (group.waiting + 1 > groupWaiting || group.waitingBytes + entry.bytes > groupBytes)
        return false;
    if (queued == 0)
        return true;
    const std::size_t sharers = group.senders;
    const auto& own = senders.at(entry.sender.hash());
    std::size_t ownBytes = 0;
    for (const Entry& waitingEntry : own.entries)
        ownBytes += waitingEntry.bytes;
    return queued + 1 <= std::max<std::size_t>(1, groupWaiting / sharers) &&
           ownBytes + entry.bytes <= groupBytes / sharers;
}

void Inbox::count(const Entry& entry, std::size_t queued)
{
    Group& group = groups[groupOf(entry)];
    ++group.waiting;
    group.waitingBytes += entry.bytes;
    group.senders += queued == 0 ? 1 : 0;
    ++waiting;
    waitingBytes += entry.bytes;
}

void Inbox::uncount(const Entry& entry, bool senderDone)
{
    const auto found = groups.find(groupOf(entry));
    Group& group = found->second;
    --group.waiting;
    group.waitingBytes -= entry.bytes;
    group.senders -= senderDone ? 1 : 0;
    if (group.waiting == 0)
        groups.erase(found);
    --waiting;
    waitingBytes -= entry.bytes;
}

std::vector<Inbox::Entry> Inbox::takeBatch()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return closed || !turns.empty(); });
    if (closed)
        return {};

    std::vector<Entry> batch;
    std::size_t batchBytes = 0;
    std::unordered_map<std::uint32_t, std::size_t> perAddress;
    // Who is passed over keeps its place ahead of those who were served.
    std::deque<long long> passed;
    std::deque<long long> served;
    for (const long long id : turns) {
        Sender& sender = senders.at(id);
        std::size_t* fromAddress = sender.address ? &perAddress[*sender.address] : nullptr;
        const bool fits = batch.size() < MaxBatch &&
                          (batch.empty() || batchBytes + sender.entries.front().bytes <= MaxBatchBytes) &&
                          (!fromAddress || *fromAddress < MaxBatchPerAddress);
        if (!fits) {
            passed.push_back(id);
            continue;
        }
        if (fromAddress)
            ++*fromAddress;
        batchBytes += sender.entries.front().bytes;
        batch.push_back(std::move(sender.entries.front()));
        sender.entries.pop_front();
        uncount(batch.back(), sender.entries.empty());
        if (sender.entries.empty())
            senders.erase(id);
        else
            served.push_back(id);
    }
    turns = std::move(passed);
    turns.insert(turns.end(), served.begin(), served.end());
    return batch;
}

void Inbox::close()
{
    const std::scoped_lock lock(mutex);
    closed = true;
    senders.clear();
    groups.clear();
    turns.clear();
    waiting = 0;
    waitingBytes = 0;
    changed.notify_one();
}

} // namespace server

#include "server/requests/Inbox.h"

namespace server {

void Inbox::post(Entry entry)
{
    const std::scoped_lock lock(mutex);
    if (closed)
        return;
    const long long id = entry.sender.hash();
    const auto known = senders.find(id);
    const std::size_t queued = known == senders.end() ? 0 : known->second.entries.size();
    if (entry.request && (waiting >= MaxWaiting || waitingBytes + entry.bytes > MaxWaitingBytes ||
                          queued >= MaxWaitingPerSender))
        return;

    Sender& sender = known == senders.end() ? senders[id] : known->second;
    if (queued == 0)
        turns.push_back(id);
    sender.address = entry.address;
    ++waiting;
    waitingBytes += entry.bytes;
    sender.entries.push_back(std::move(entry));
    changed.notify_one();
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
        if (sender.entries.empty())
            senders.erase(id);
        else
            served.push_back(id);
    }
    turns = std::move(passed);
    turns.insert(turns.end(), served.begin(), served.end());
    waiting -= batch.size();
    waitingBytes -= batchBytes;
    return batch;
}

void Inbox::close()
{
    const std::scoped_lock lock(mutex);
    closed = true;
    senders.clear();
    turns.clear();
    waiting = 0;
    waitingBytes = 0;
    changed.notify_one();
}

} // namespace server

#include "server/requests/Inbox.h"

#include <algorithm>

namespace server {

bool Inbox::post(Entry entry)
{
    const std::scoped_lock lock(mutex);
    if (closed)
        return false;
    const long long id = entry.sender.hash();
    const auto known = senders.find(id);
    const std::size_t queued = known == senders.end() ? 0 : known->second.entries.size();
    if (entry.request && !makeRoom(entry, queued))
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
Inbox::Shortage Inbox::shortage(const Entry& entry, std::size_t queued) const
{
    if (queued >= MaxWaitingPerSender)
        return Shortage::OfSender;
    if (waiting >= MaxWaiting || waitingBytes + entry.bytes > MaxWaitingBytes)
        return Shortage::OfAll;
    const auto found = groups.find(groupOf(entry));
    if (found == groups.end())
        return Shortage::None;
    const Group& group = found->second;
    const std::size_t shares = groups.size() + 1;
    // Never less than a request of each of its senders and of one more, so that a new player behind a
    // router that many others share is taken while the totals hold it.
    const std::size_t groupWaiting = std::max(MaxWaiting / shares, group.senders + 1);
    const std::size_t groupBytes = MaxWaitingBytes / shares;
    if (group.waiting + 1 > groupWaiting || group.waitingBytes + entry.bytes > groupBytes)
        return Shortage::OfAddress;
    if (queued == 0)
        return Shortage::None;
    const std::size_t sharers = group.senders;
    const Sender& own = senders.at(entry.sender.hash());
    const std::size_t ownBytes = own.bytes - own.entries.size();
    const bool fits = queued + 1 <= std::max<std::size_t>(1, groupWaiting / sharers) &&
                      ownBytes + entry.bytes <= groupBytes / sharers;
    return fits ? Shortage::None : Shortage::OfSender;
}

/// While the totals or the share of the entry's address are short, the address that holds the most, or the
/// entry's own, gives up the latest request of its sender that holds the most, if that holds more than the
/// entry's sender would. A sender past its own share is itself the one that holds too much.
bool Inbox::makeRoom(const Entry& entry, std::size_t queued)
{
    const long long id = entry.sender.hash();
    const long long own = groupOf(entry);
    const std::size_t ownBytes = (queued == 0 ? 0 : senders.at(id).bytes) + entry.bytes + 1;
    // Each pass frees an entry; a few hundred bound the work of one post.
    for (int pass = 0; pass < 256; ++pass) {
        const Shortage short_ = shortage(entry, queued);
        if (short_ == Shortage::None)
            return true;
        if (short_ == Shortage::OfSender)
            return false;
        long long victimGroup = own;
        if (short_ == Shortage::OfAll) {
            const auto ownGroup = groups.find(own);
            const std::size_t ownGroupBytes = ownGroup == groups.end() ? 0 : ownGroup->second.waitingBytes;
            const auto& [most, group] = *groupRanking.rbegin();
            if (group != own && most <= ownGroupBytes + entry.bytes)
                return false;
            victimGroup = group;
        }
        const auto found = groups.find(victimGroup);
        if (found == groups.end() || found->second.holders.empty())
            return false;
        const auto [most, victim] = *found->second.holders.rbegin();
        if (victim == id || most <= ownBytes || !giveUpLatest(victim))
            return false;
    }
    return false;
}

/// Drops the sender's latest request, unless it is its only entry or a disconnection follows it.
bool Inbox::giveUpLatest(long long id)
{
    Sender& sender = senders.at(id);
    if (sender.entries.size() < 2 || !sender.entries.back().request)
        return false;
    const Entry latest = std::move(sender.entries.back());
    sender.entries.pop_back();
    uncount(latest, false);
    return true;
}

void Inbox::rank(long long id, std::size_t before, std::size_t after, long long group)
{
    Ranking& holders = groups.at(group).holders;
    holders.erase({before, id});
    if (after > 0)
        holders.emplace(after, id);
}

void Inbox::count(const Entry& entry, std::size_t queued)
{
    const long long key = groupOf(entry);
    Group& group = groups[key];
    groupRanking.erase({group.waitingBytes, key});
    ++group.waiting;
    group.waitingBytes += entry.bytes;
    group.senders += queued == 0 ? 1 : 0;
    groupRanking.emplace(group.waitingBytes, key);
    Sender& sender = senders.at(entry.sender.hash());
    rank(entry.sender.hash(), sender.bytes, sender.bytes + entry.bytes + 1, key);
    sender.bytes += entry.bytes + 1;
    ++waiting;
    waitingBytes += entry.bytes;
}

void Inbox::uncount(const Entry& entry, bool senderDone)
{
    const long long key = groupOf(entry);
    const auto found = groups.find(key);
    Group& group = found->second;
    Sender& sender = senders.at(entry.sender.hash());
    rank(entry.sender.hash(), sender.bytes, sender.bytes - entry.bytes - 1, key);
    sender.bytes -= entry.bytes + 1;
    groupRanking.erase({group.waitingBytes, key});
    --group.waiting;
    group.waitingBytes -= entry.bytes;
    group.senders -= senderDone ? 1 : 0;
    if (group.waiting == 0)
        groups.erase(found);
    else
        groupRanking.emplace(group.waitingBytes, key);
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
    groupRanking.clear();
    turns.clear();
    waiting = 0;
    waitingBytes = 0;
    changed.notify_one();
}

} // namespace server

#pragma once

#include "foundation/values/Dynamic.h"
#include "net/socket/IPEndPoint.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace server {

/// Carries what the network thread hears to the thread that answers: each sender's entries in their order,
/// and the senders in turn, so that one who sends much cannot make the others wait. What does not fit is
/// refused, and the network thread leaves it unacknowledged, so that the client sends it again.
///
/// Room is shared by address first, then among the senders of an address: while others wait, an address may
/// fill only its share, and a sender only its share of that, so that however many addresses fill the inbox
/// there is room for one more. When a request finds no room, the address that holds the most, or, if it is
/// its own address's share that is full, the sender of its address that holds the most, gives up its latest
/// request, acknowledged and never answered, as long as it holds more than the newcomer would: so the
/// sockets of a flood make way for a new player behind the same router.
class Inbox {
public:
    /// The largest request, a replay, is 3 MiB of text at most; a few hundred players send a few kB each.
    static constexpr std::size_t MaxWaiting = 8192;
    static constexpr std::size_t MaxWaitingBytes = 64 << 20;
    /// A game has one request in flight and sends it again after a second without a reply.
    static constexpr std::size_t MaxWaitingPerSender = 16;
    /// Enough to share the cost of a sync, and few enough that the first does not wait long for the last.
    static constexpr std::size_t MaxBatch = 512;
    /// A batch of replays, which are parsed whole, ends well within a second.
    static constexpr std::size_t MaxBatchBytes = 4 << 20;
    /// Players behind one router share an address.
    static constexpr std::size_t MaxBatchPerAddress = 32;

    struct Entry {
        libp::IPEndPoint sender;
        /// Nothing if the sender has disconnected.
        std::optional<libp::Dynamic> request;
        /// What the request holds decoded, at least its text and its binary values.
        std::size_t bytes = 0;
        /// The address whose share is limited, if it is.
        std::optional<std::uint32_t> address;
    };

    /// A disconnection is never dropped, so that it follows the sender's last request, nor a sender's only
    /// entry. False when the request is refused.
    bool post(Entry entry);

    /// Waits for entries and takes a commit's worth of them, at most one of each sender; none once the inbox
    /// is closed.
    std::vector<Entry> takeBatch();

    /// Drops what waits and all later posts.
    void close();

private:
    struct Sender {
        std::deque<Entry> entries;
        std::optional<std::uint32_t> address;
        /// Of its entries, with one more for each, so that a disconnection, of no bytes, still ranks.
        std::size_t bytes = 0;
    };

    /// A count of bytes and whose they are, the most last.
    using Ranking = std::set<std::pair<std::size_t, long long>>;

    /// The senders of one limited address, or a sender whose address is not limited, which shares with
    /// nobody.
    struct Group {
        std::size_t waiting = 0;
        std::size_t waitingBytes = 0;
        std::size_t senders = 0;
        /// Its senders by their bytes.
        Ranking holders;
    };

    /// What an entry finds short of room: nothing, the totals, its address's share or its own.
    enum class Shortage { None, OfAll, OfAddress, OfSender };

    static long long groupOf(const Entry& entry);
    Shortage shortage(const Entry& entry, std::size_t queued) const;
    bool makeRoom(const Entry& entry, std::size_t queued);
    bool giveUpLatest(long long id);
    void rank(long long id, std::size_t before, std::size_t after, long long group);
    void count(const Entry& entry, std::size_t queued);
    void uncount(const Entry& entry, bool senderDone);

    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<long long, Sender> senders;
    /// While they have entries.
    std::unordered_map<long long, Group> groups;
    /// The groups by their bytes.
    Ranking groupRanking;
    /// The senders that have entries, the longest waiting first.
    std::deque<long long> turns;
    std::size_t waiting = 0;
    std::size_t waitingBytes = 0;
    bool closed = false;
};

} // namespace server

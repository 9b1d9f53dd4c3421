#pragma once

#include "foundation/threads/AsyncTaskReporter.h"
#include "net/socket/IPEndPoint.h"
#include "services/remote/ReplyShape.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

/// The requests that wait for a reply. Each gets exactly one result, posted to the engine's thread: its
/// reply, or `NetworkUnreachable` once its deadline has passed. Any thread may use it.
class PendingRequests {
public:
    struct Request {
        libp::IPEndPoint server;
        ReplyShape shape;
        /// On the wall clock.
        long long deadline;
        libp::AsyncTaskReporter reporter;
    };

    ~PendingRequests() { stopWatchdog(); }

    /// The watchdog calls `expireOverdue` ten times a second while requests wait. For one thread only.
    void startWatchdog();
    void stopWatchdog();

    void add(long long key, Request request);
    /// Ignores a message unless it is a reply to a waiting request, from where that was sent. A reply that
    /// does not fit its request's shape fails it with `MalformedReply`.
    void receive(const libp::IPEndPoint& sender, libp::Dynamic message);
    void expireOverdue();
    /// Fails every request at once, on the calling thread.
    void abandonAll();

    bool empty() const;
    std::size_t size() const;
    /// Until at most `leaving` wait; false if more still wait after `patience` of real time.
    bool waitUntilEmpty(std::chrono::milliseconds patience, std::size_t leaving = 0);

private:
    /// A request that is run twice at once waits twice under its key.
    using Table = std::multimap<long long, Request>;

    void watch();
    /// The shape of the reply that the request under `key` waits for from `sender`, if one does.
    std::optional<ReplyShape> shapeAwaited(long long key, const libp::IPEndPoint& sender) const;
    /// Needs the lock. Returns the next entry.
    Table::iterator complete(Table::iterator entry, const libp::DynamicMap<std::string>& result);

    mutable std::mutex mutex;
    std::condition_variable changed;
    Table requests;
    bool stopping = false;
    std::thread watchdog;
};

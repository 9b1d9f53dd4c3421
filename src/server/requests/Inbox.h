#pragma once

#include "foundation/values/Dynamic.h"
#include "net/socket/IPEndPoint.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace server {

/// Carries what the network thread hears to the thread that answers, in order.
class Inbox {
public:
    struct Entry {
        libp::IPEndPoint sender;
        /// Nothing if the sender has disconnected.
        std::optional<libp::Dynamic> request;
    };

    /// A request is dropped when too many wait, as if the network had lost it.
    void post(Entry entry);

    /// Waits for entries and takes a commit's worth of them; none once the inbox is closed and empty.
    std::vector<Entry> takeBatch();

    /// Later posts are dropped.
    void close();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Entry> entries;
    bool closed = false;
};

} // namespace server

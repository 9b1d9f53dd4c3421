#pragma once

#include "net/wire/NetMessageBody.h"

#include <vector>

/// A message on its way to one peer.
struct NetOutgoingMessage {
    std::uint32_t msg_index;
    NetMessageBody body;
    /// By chunk.
    std::vector<bool> acknowledged;
    /// The send passes made, and the time of the next.
    int send_count = 0;
    long long time_next = 0;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>

/// A message of which some chunks have arrived.
struct NetIngoingMessage {
    /// As the first chunk to arrive gave it.
    std::uint16_t chunk_count = 0;
    /// When its first chunk arrived: the oldest of an address gives way first.
    long long time_first = 0;
    /// When the latest chunk arrived.
    long long time_last = 0;
    std::map<std::uint16_t, std::string> chunks;
};

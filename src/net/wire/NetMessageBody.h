#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/Dynamic.h"

#include <cstdint>
#include <string_view>

/// A value as it travels: the length of its text form, then that text as one LZ4 block. Copies share the
/// bytes.
class NetMessageBody {
public:
    static constexpr int ChunkSize = 1410;

    /// What decoding a body may cost, checked before the work that it bounds.
    struct Limits {
        int text_bytes;
        /// All the binary values in the text once unpacked.
        long long binary_bytes;
        /// Of the text's length to its block's.
        int ratio;
    };

    /// Throws when the value cannot be written or needs too many chunks.
    explicit NetMessageBody(const libp::Dynamic& value);

    /// Throws unless `body` holds a value within the limits.
    static libp::Dynamic decode(std::string_view body, const Limits& limits);

    /// What the length prefix of `body` claims; 0 if there is none.
    static std::size_t text_length(std::string_view body);

    /// The last chunk is never full, and so may be empty. Throws beyond 65535 chunks.
    static std::uint16_t chunk_count_for(int length);

    std::string_view bytes() const { return buffer.view(); }
    /// What the body holds in memory, which its copies share: no more than its bytes.
    std::size_t held_bytes() const { return static_cast<std::size_t>(buffer.capacity()); }
    std::uint16_t chunk_count() const { return chunk_count_for(buffer.length()); }
    std::string_view chunk(std::size_t index) const { return bytes().substr(index * ChunkSize, ChunkSize); }

private:
    libp::shared_buf buffer;
};

#pragma once

#include "foundation/buffers/shared_buf.h"

// Single LZ4 blocks. Both functions write at the cursor of `out`, return the number of bytes written, and
// throw `error` for null, empty or broken input.
namespace libp {

int lz4_compress(const void* src, shared_buf& out, int size);

/// The block may hold fewer than `output_size` bytes. An `output_size` that no block of `input_size` bytes
/// could reach is refused before anything is reserved, so it may come straight from a peer.
int lz4_decompress(const char* src, shared_buf& out, int input_size, int output_size);

} // namespace libp

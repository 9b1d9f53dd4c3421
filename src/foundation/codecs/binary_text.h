#pragma once

#include "foundation/buffers/shared_buf.h"

// Bytes as text: the Base64 of their LZ4 block, "#" and their count. "abc" is "MGFiYw#3", and no bytes are
// "#0". Both functions write at the cursor of `out` and return the number of bytes written.
namespace libp {

int binary_encode(const void* src, shared_buf& out, int size);

/// Throws `error` for any text that is not valid.
int binary_decode(const char* text, shared_buf& out);

} // namespace libp

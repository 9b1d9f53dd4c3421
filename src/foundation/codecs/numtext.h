#pragma once

#include "foundation/buffers/shared_buf.h"

// Text made of "0123456789.E+-#" packed two symbols to a byte, the first in the low half; "e" packs as "E".
// All return the number of bytes written, and none adds a terminating zero.
extern "C" {

/// The room that `dst` needs for `n` symbols or bytes of input.
int numtext_encode_measure(int n);
int numtext_decode_measure(int n);

/// These return 0 for null or empty input and for a character that is no symbol.
int numtext_encode(const char* src, char* dst, int n);
int numtext_decode(const char* src, char* dst, int n);
}

namespace libp {

/// These write at the cursor of `out`, and throw `error` where the plain functions return 0.
int numtext_enc(const char* src, shared_buf& out, int size);
int numtext_dec(const char* src, shared_buf& out, int size);

} // namespace libp

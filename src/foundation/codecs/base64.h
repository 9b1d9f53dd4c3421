#pragma once

#include "foundation/buffers/shared_buf.h"

// Base64 in the standard or the URL alphabet. The encoders write no padding; the decoders accept it, read
// every character outside the alphabet as zero bits, and ignore a last group of a single character. All
// return the number of bytes written, and none adds a terminating zero.
extern "C" {

/// The room that `dst` needs for `n` bytes or characters of input.
int base64_encode_measure(int n);
int base64_decode_measure(int n);

int base64_encode_std(const void* src, char* dst, int n);
int base64_encode_url(const void* src, char* dst, int n);
int base64_decode_std(const char* src, char* dst, int n);
int base64_decode_url(const char* src, char* dst, int n);
}

namespace libp {

/// These write at the cursor of `out`, and throw `error` for null or empty input.
int base64_encode(const void* src, shared_buf& out, int length, bool url);
int base64_decode(const char* src, shared_buf& out, int length, bool url);

} // namespace libp

#pragma once

#include "foundation/buffers/shared_buf.h"

// Private, zero-terminated copies for parsers that change their input in place. The zero counts in the
// length.
namespace libp {

/// The first `length` bytes of the text. Throws `error` for null.
shared_buf make_textbuf(const char* text, int length);

/// The text up to the end of its first XML element. Throws `error` if it has none.
shared_buf make_xmlbuf(const char* text);

} // namespace libp

#pragma once

#include "foundation/buffers/shared_buf.h"

// Each function reads a zero-terminated text, writes at the cursor of `out` without a terminator, returns the
// number of bytes written, and throws `error` for a null text.
namespace libp {

int xml_escape(const char* src, shared_buf& out);
/// Knows the five predefined entities, and throws `error` at any other "&".
int xml_unescape(const char* src, shared_buf& out);

/// As in a query string: a space becomes "+".
int uri_escape(const char* src, shared_buf& out);
/// Drops a "%" that lacks its two characters, and does not check that they are hexadecimal.
int uri_unescape(const char* src, shared_buf& out);

} // namespace libp

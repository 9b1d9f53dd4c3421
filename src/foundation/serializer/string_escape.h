#pragma once

#include "foundation/buffers/shared_buf.h"

#include <string>
#include <string_view>

// In the text form, the ten characters that have a meaning there stand in a string as "%0" to "%9".
namespace libp::internal {

/// Returns the number of bytes written.
int escape_string(std::string_view text, shared_buf& out);

/// Throws `error` for a "%" without its digit.
std::string unescape_string(std::string_view text);

} // namespace libp::internal

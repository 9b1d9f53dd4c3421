#pragma once

#include "foundation/logprint.h"
#include "foundation/text/make_str.h"

namespace libp {

/// Logs the text as it stands.
void log(const std::string& text);

/// Logs a pattern with its placeholders filled by `make_str`.
template <std::size_t N, FormatArgument First, FormatArgument... Rest>
void log(const char (&format)[N], const First& first, const Rest&... rest)
{
    log(make_str(format, first, rest...));
}

} // namespace libp

#pragma once

#include "foundation/text/immutable_string.h"

#include <initializer_list>
#include <string>

namespace libp {

template <typename T>
concept FormatArgument = std::is_constructible_v < immutable_string<char>,
const T& > ;

using format_arguments = std::initializer_list<immutable_string<char>>;

/// Fills the placeholders of a pattern: "%0" to "%9", then "%A" to "%Z" (or "%a" to "%z") for arguments 10 to
/// 35, and "%%" for a percent sign. Throws `error` for any other "%" and for a placeholder without an
/// argument.
template <typename Char>
std::basic_string<Char> make_str(const Char* format, format_arguments arguments);

template <>
std::string make_str<char>(const char* format, format_arguments arguments);

std::string make_str(constant_string<char> format, format_arguments arguments);
std::string make_str(const std::string& format, format_arguments arguments);

template <std::size_t N, FormatArgument... Args>
std::string make_str(const char (&format)[N], const Args&... arguments)
{
    return make_str(constant_string<char>(format), format_arguments{immutable_string<char>(arguments)...});
}

template <FormatArgument... Args>
std::string make_str(const std::string& format, const Args&... arguments)
{
    return make_str(format, format_arguments{immutable_string<char>(arguments)...});
}

} // namespace libp

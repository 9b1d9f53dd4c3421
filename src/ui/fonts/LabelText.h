#pragma once

#include <string>
#include <string_view>

// Labels show other players' names, which may hold anything. Unlike `libp::conv_to_u16` and its reverse,
// these never throw: they use surrogate pairs, and put U+FFFD for what is broken. Both stop at the first
// zero.

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

/// The units of the character that `text` begins with: 2 for a surrogate pair, otherwise 1.
std::size_t firstCharacterLength(std::u16string_view text);

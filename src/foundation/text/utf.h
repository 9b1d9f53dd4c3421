#pragma once

#include "foundation/text/constant_string.h"

#include <string>

// Texts are stored as UTF-8 and drawn as 16-bit units. The conversions run to the first zero, and throw
// `error` for broken input and for characters that need more than one unit.
namespace libp {

std::string conv_to_u8(const char16_t* text);
std::string conv_to_u8(constant_string<char16_t> text);
std::string conv_to_u8(const std::u16string& text);

std::u16string conv_to_u16(const char* text);
std::u16string conv_to_u16(constant_string<char> text);
std::u16string conv_to_u16(const std::string& text);

/// The units before the first zero; 0 for null.
int measure_s16(const char16_t* text);

/// The complete characters of a UTF-8 text; 0 for null. Throws `error` for the bytes 0xFE and 0xFF.
int measure_s8(const char* text);

} // namespace libp

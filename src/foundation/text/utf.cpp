#include "foundation/text/utf.h"

#include "foundation/error.h"
#include "foundation/text/unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace libp {
namespace {

constexpr int ScratchBytes = 256;
constexpr int ScratchUnits = 80;

template <typename Text, int ScratchSize, typename From, typename To>
Text convertInPieces(unicode_result (*convert)(const From*, To*, int), const From* input,
                     const char* complaint)
{
    Text text;
    std::array<To, ScratchSize> scratch;
    for (bool complete = false; !complete;) {
        const unicode_result piece = convert(input, scratch.data(), ScratchSize);
        if (piece.status == unicode_result::Invalid)
            throw error(complaint);
        text.append(scratch.begin(), scratch.begin() + piece.produced);
        input += piece.consumed;
        complete = piece.status == unicode_result::Complete;
    }
    text.pop_back();
    return text;
}

std::size_t sequenceLength(unsigned char lead)
{
    constexpr int LongestSequence = 6;
    const int leadingOnes = std::countl_one(lead);
    if (leadingOnes > LongestSequence)
        throw error("Code is not valid.");
    return leadingOnes == 0 ? 1 : std::max(leadingOnes, 2);
}

} // namespace

std::string conv_to_u8(const char16_t* text)
{
    if (!text)
        return {};
    // A copy, since `char16_t` may not be read through a pointer to `unsigned short`.
    const std::vector<unsigned short> units(text, text + measure_s16(text) + 1);
    return convertInPieces<std::string, ScratchBytes>(unicode_ucs2_to_utf8, units.data(),
                                                      "libp::conv_to_u8() input is not valid");
}

std::string conv_to_u8(constant_string<char16_t> text)
{
    return conv_to_u8(text.get());
}

std::string conv_to_u8(const std::u16string& text)
{
    return conv_to_u8(text.c_str());
}

std::u16string conv_to_u16(const char* text)
{
    if (!text)
        return {};
    return convertInPieces<std::u16string, ScratchUnits>(unicode_utf8_to_ucs2, text,
                                                         "libp::conv_to_u16() input is not valid");
}

std::u16string conv_to_u16(constant_string<char> text)
{
    return conv_to_u16(text.get());
}

std::u16string conv_to_u16(const std::string& text)
{
    return conv_to_u16(text.c_str());
}

int measure_s16(const char16_t* text)
{
    return text ? static_cast<int>(std::char_traits<char16_t>::length(text)) : 0;
}

int measure_s8(const char* text)
{
    const std::size_t size = text ? std::strlen(text) : 0;
    int count = 0;
    for (std::size_t position = 0; position < size;) {
        position += sequenceLength(text[position]);
        if (position <= size)
            ++count;
    }
    return count;
}

} // namespace libp

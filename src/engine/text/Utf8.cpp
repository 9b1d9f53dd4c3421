/*
 * Converts between UTF-8 and single characters with fontconfig's functions, and checks each
 * decoded value before passing it on.
 */
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Refuses surrogates, values beyond Unicode and over-long encodings.
bool isWellFormed(char32_t character, int length)
{
    // Encoding the value again gives its shortest length. The bytes C0 80 decode to 0 with length
    // 2, but 0 needs one byte, so they are refused.
    std::array<FcChar8, FC_UTF8_MAX_LEN> shortest{};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return !isSurrogate && character <= 0x10FFFF && length == FcUcs4ToUtf8(character, shortest.data());
}

} // namespace

char32_t takeCharacter(std::string_view& text)
{
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                    static_cast<int>(text.size()));
    // A failed decode has no positive length; dropping at least one byte keeps a caller's loop
    // moving.
    text.remove_prefix(std::max(length, 1));
    return isWellFormed(character, length) ? character : ReplacementCharacter;
}

void appendCharacter(std::string& text, char32_t character)
{
    std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
    text.append(bytes.begin(), bytes.begin() + FcUcs4ToUtf8(character, bytes.data()));
}

} // namespace engine

/*
 * Converts label text between UTF-8 and UTF-16, one character per loop turn. On the way to UTF-8,
 * firstCharacterLength decides how many units belong together and decode turns just those into a
 * code point, so the pairing rule stands in one place.
 */
#include "ui/fonts/LabelText.h"

#include "engine/text/Utf8.h"

namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesOfAKind = 0x400;
constexpr char32_t FirstPairedCharacter = 0x10000;

bool isAmong(char32_t surrogates, char16_t unit)
{
    return unit >= surrogates && unit < surrogates + SurrogatesOfAKind;
}

// Takes one or two units as measured by firstCharacterLength; two are trusted to be a valid pair.
// For D83D DE00: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
char32_t decode(std::u16string_view units)
{
    const char16_t first = units.front();
    if (units.size() == 2)
        return FirstPairedCharacter + (first - HighSurrogates) * SurrogatesOfAKind +
               (units[1] - LowSurrogates);
    return isAmong(HighSurrogates, first) || isAmong(LowSurrogates, first) ? engine::ReplacementCharacter
                                                                           : first;
}

} // namespace

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty() && text.front() != 0) {
        const char32_t character = engine::takeCharacter(text);
        if (character < FirstPairedCharacter) {
            units += static_cast<char16_t>(character);
        } else {
            // The reverse of decode: 0x1F600 has rank 0xF600, whose quotient 0x3D gives D83D and
            // whose remainder 0x200 gives DE00.
            const char32_t rank = character - FirstPairedCharacter;
            units += static_cast<char16_t>(HighSurrogates + rank / SurrogatesOfAKind);
            units += static_cast<char16_t>(LowSurrogates + rank % SurrogatesOfAKind);
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    while (!text.empty() && text.front() != 0) {
        const std::size_t length = firstCharacterLength(text);
        engine::appendCharacter(bytes, decode(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return bytes;
}

// Gives 1 for an empty text too, so callers test for that first.
std::size_t firstCharacterLength(std::u16string_view text)
{
    return text.size() > 1 && isAmong(HighSurrogates, text[0]) && isAmong(LowSurrogates, text[1]) ? 2 : 1;
}

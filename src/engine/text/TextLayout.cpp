#include "engine/text/TextLayout.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

struct Line {
    std::vector<TextLayout::PlacedGlyph> glyphs;
    float width = 0;
};

/// Refuses surrogates, values beyond Unicode and over-long encodings.
bool isWellFormed(char32_t character, int length)
{
    std::array<FcChar8, FC_UTF8_MAX_LEN> shortest{};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return !isSurrogate && character <= 0x10FFFF && length == FcUcs4ToUtf8(character, shortest.data());
}

char32_t takeCharacter(std::string_view& text)
{
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                    static_cast<int>(text.size()));
    text.remove_prefix(std::max(length, 1));
    return isWellFormed(character, length) ? character : ReplacementCharacter;
}

/// Control characters, zero-width marks and variation selectors.
bool isInvisible(char32_t character)
{
    return character < U' ' || (character >= 0x7F && character <= 0x9F) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF;
}

void append(Line& line, FontLibrary::Glyph glyph, float fontSize)
{
    if (!line.glyphs.empty() && line.glyphs.back().glyph.face == glyph.face)
        line.width += glyph.face->getKerning(line.glyphs.back().glyph.index, glyph.index) * fontSize;
    line.glyphs.push_back({.glyph = glyph, .x = line.width});
    line.width += glyph.face->getAdvance(glyph.index) * fontSize;
}

std::vector<Line> setLines(std::string_view text, const FontFace& face, float fontSize)
{
    std::vector<Line> lines(text.empty() ? 0 : 1);
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character == U'\n')
            lines.emplace_back();
        else if (!isInvisible(character))
            append(lines.back(), FontLibrary::instance().findGlyph(face, character), fontSize);
    }
    return lines;
}

float indent(TextAlignment alignment, float spareWidth)
{
    if (alignment == TextAlignment::Left)
        return 0;
    return alignment == TextAlignment::Center ? spareWidth / 2 : spareWidth;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const FontFace& face, float fontSize, TextAlignment alignment)
{
    const std::vector<Line> lines = setLines(text, face, fontSize);
    const float lineHeight = std::round(face.getLineHeight() * fontSize);
    height = lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines)
        width = std::max(width, std::ceil(line.width));

    float baseline = height - std::round(face.getAscent() * fontSize);
    for (const Line& line : lines) {
        const float left = indent(alignment, width - line.width);
        for (const PlacedGlyph& placed : line.glyphs)
            glyphs.push_back({.glyph = placed.glyph, .x = left + placed.x, .baseline = baseline});
        baseline -= lineHeight;
    }
}

} // namespace engine

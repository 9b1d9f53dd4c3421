/*
 * Places glyphs in two passes. The first splits the text into lines and sets each one from its own
 * left edge; the second, which needs the widest line, shifts the lines by their alignment and
 * hands out baselines from the top down.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Line {
    std::vector<TextLayout::PlacedGlyph> glyphs;
    float width = 0;
};

/// Control characters, zero-width marks and variation selectors.
bool isInvisible(char32_t character)
{
    return character < U' ' || (character >= 0x7F && character <= 0x9F) ||
           (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF;
}

// Kerning applies only within one face, because glyph indices of different faces are unrelated. It
// is added before `x` is taken, so it moves this glyph. An advance of 0.5 at size 20 adds 10
// points.
void append(Line& line, FontLibrary::Glyph glyph, float fontSize)
{
    if (!line.glyphs.empty() && line.glyphs.back().glyph.face == glyph.face)
        line.width += glyph.face->getKerning(line.glyphs.back().glyph.index, glyph.index) * fontSize;
    line.glyphs.push_back({.glyph = glyph, .x = line.width});
    line.width += glyph.face->getAdvance(glyph.index) * fontSize;
}

std::vector<Line> setLines(std::string_view text, const FontFace& face, float fontSize)
{
    // A text that is not empty starts with a line, so `lines.back()` exists. Each "\n" adds
    // another: "a\n" has two.
    std::vector<Line> lines(text.empty() ? 0 : 1);
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Tested first, because a line break is also a control character and would be skipped
        // below.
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

    // Heights count upwards. Two lines of height 24 with an ascent of 18 make a box of 48 with
    // baselines at 30 and 6.
    float baseline = height - std::round(face.getAscent() * fontSize);
    for (const Line& line : lines) {
        // In a box 41 wide, a line of 31 is indented by 5 when centred and by 10 when set right.
        const float left = indent(alignment, width - line.width);
        for (const PlacedGlyph& placed : line.glyphs)
            glyphs.push_back({.glyph = placed.glyph, .x = left + placed.x, .baseline = baseline});
        baseline -= lineHeight;
    }
}

} // namespace engine

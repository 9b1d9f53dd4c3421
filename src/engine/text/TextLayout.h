#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/TextAlignment.h"

#include <string_view>
#include <vector>

namespace engine {

/// Where each glyph of a text stands, in points from the lower left corner of its box. Lines break only at
/// "\n", and bytes that are not UTF-8 become the replacement character.
class TextLayout {
public:
    struct PlacedGlyph {
        FontLibrary::Glyph glyph;
        float x = 0;
        float baseline = 0;
    };

    TextLayout(std::string_view text, const FontFace& face, float fontSize, TextAlignment alignment);

    const std::vector<PlacedGlyph>& getGlyphs() const { return glyphs; }

    /// Whole points. An empty text has no size.
    float getWidth() const { return width; }
    float getHeight() const { return height; }

private:
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float height = 0;
};

} // namespace engine

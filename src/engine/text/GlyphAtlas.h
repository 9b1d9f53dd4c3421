#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"

#include <map>
#include <optional>
#include <tuple>

namespace engine {

/// Keeps drawn glyphs on a few shared textures, so that a label is cheap to build and labels batch together.
/// When its pages are full it starts afresh; labels keep the old pages that they still show.
class GlyphAtlas {
public:
    /// Glyphs larger than this would crowd the pages; labels stretch them instead.
    static constexpr float LargestEmPixels = 320;

    struct Picture {
        /// Null for a glyph without ink, such as a space.
        Ref<Texture> page;
        /// In whole pixels, y up, from the start of the line's baseline.
        Rect area;
        Rect uv;
    };

    /// The current director's.
    static GlyphAtlas& instance();

    /// A glyph `emPixels` high whose pen stands `penX` pixels along the line, fractions included.
    Picture get(FontLibrary::Glyph glyph, float emPixels, float penX);

private:
    /// Face, glyph, and the size and the shift in quarters of a pixel.
    using Key = std::tuple<const FontFace*, unsigned, int, int>;

    Picture add(const FontFace::Bitmap& bitmap);
    std::optional<PixelRect> reserve(int width, int height);
    void startPage();

    std::map<Key, Picture> pictures;
    Ref<Texture> page;
    int pageCount = 0;
    /// The page is filled in shelves from the top; this is the used part of the last one.
    PixelRect shelf;
};

} // namespace engine

/*
 * Renders glyphs on demand, packs them into texture pages and returns where each one lies and is
 * to be drawn. `get` rounds size and pen position so that similar requests share a picture, and
 * `add` draws a new one into the place that `reserve` finds.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/app/Director.h"

#include <cmath>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int MostPages = 4;
/// Clear pixels around each glyph. A picture shows one of them, which gives a turned glyph smooth edges.
constexpr int Gap = 2;
constexpr int Quarters = 4;
/// From this size on, the eye doesn't see that letters stand on whole pixels.
constexpr float CoarseEmPixels = 56;

} // namespace

GlyphAtlas& GlyphAtlas::instance()
{
    return Director::instance().shared<GlyphAtlas>();
}

GlyphAtlas::Picture GlyphAtlas::get(FontLibrary::Glyph glyph, float emPixels, float penX)
{
    // A pen at 10.3 moves to 10.25: the glyph is drawn with shift 0.25, and the whole 10 is added
    // to its area later. Large glyphs always have shift 0.
    const float pen = emPixels < CoarseEmPixels ? std::round(penX * Quarters) / Quarters : std::round(penX);
    const float shift = pen - std::floor(pen);
    const float size = std::round(emPixels * Quarters) / Quarters;
    const Key key{glyph.face, glyph.index, static_cast<int>(size * Quarters),
                  static_cast<int>(shift * Quarters)};

    auto found = pictures.find(key);
    // `add` runs before the insertion, so a fresh start that clears `pictures` can't drop the new
    // entry.
    if (found == pictures.end())
        found = pictures.emplace(key, add(glyph.face->draw(glyph.index, size, shift))).first;

    // A copy, as the cached area must stay relative to the pen.
    Picture picture = found->second;
    picture.area.x += std::floor(pen);
    return picture;
}

GlyphAtlas::Picture GlyphAtlas::add(const FontFace::Bitmap& bitmap)
{
    const auto place = bitmap.coverage.empty() ? std::nullopt : reserve(bitmap.width, bitmap.height);
    if (!place)
        return {};
    page->updateCoverage(*place, bitmap.coverage);

    const auto withBorder = [&](int x, int y) {
        return Rect{static_cast<float>(x - 1), static_cast<float>(y - 1),
                    static_cast<float>(bitmap.width + 2), static_cast<float>(bitmap.height + 2)};
    };
    return {.page = page,
            .area = withBorder(bitmap.left, bitmap.top - bitmap.height),
            .uv = page->toUv(withBorder(place->x, place->y))};
}

std::optional<PixelRect> GlyphAtlas::reserve(int width, int height)
{
    constexpr int Room = PageSide - 2 * Gap;
    if (width > Room || height > Room)
        return std::nullopt;
    if (shelf.width + width > Room)
        shelf = {0, shelf.y + shelf.height, 0, 0};
    // A new page also resets the shelf, so the place is worked out only afterwards.
    if (!page || shelf.y + height > Room)
        startPage();

    const PixelRect place{shelf.width + Gap, shelf.y + Gap, width, height};
    shelf.width += width + Gap;
    shelf.height = std::max(shelf.height, height + Gap);
    return place;
}

void GlyphAtlas::startPage()
{
    if (pageCount == MostPages) {
        // Cached pictures hold references to their pages; dropping them frees the pages that
        // nothing else uses.
        pictures.clear();
        pageCount = 0;
    }
    // Glyphs are white, so a page needs only their coverage.
    page = Texture::createBlank({PageSide, PageSide}, PixelFormat::GreyAlpha);
    ++pageCount;
    shelf = {};
}

} // namespace engine

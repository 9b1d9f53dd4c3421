/*
 * Lays text out in points and turns it into textured quads, measured in pixels, only when it is
 * drawn. A new text or alignment replaces the layout and resets `density`, which makes the next
 * visible draw rebuild the quads; until then they are reused as long as the wanted density stays
 * the same. Drawing maps the pixels back to points and on into the world, with the shadow beneath
 * the text.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

/// Rounded, so that the noise in a turning label's transform doesn't count as a change of scale.
float scaleOf(const Transform& transform)
{
    // Steps of 1/4096: 1.00001 becomes 4096.04, rounds to 4096 and comes out as exactly 1.
    constexpr float Precision = 4096;
    return std::round(transform.largestScale() * Precision) / Precision;
}

/// The next power of √2. A label that grows or shrinks passes through these few sizes, instead of filling the
/// atlas with a new one every frame.
float nextScaleStep(float scale)
{
    // For 1.2 the doubled logarithm is about 0.53, rounded up to 1 and halved to 0.5, which gives
    // 1.41. A scale that is a step already, such as 1, stays.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

Transform snapped(Transform transform, const Renderer& renderer)
{
    const Vec2 origin = renderer.snapToPixel({transform.tx, transform.ty});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

} // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& family, float fontSize)
{
    return engine::create<Label>(text, FontLibrary::instance().getSystemFace(family), fontSize);
}

Label* Label::createWithFontFile(const std::string& text, const std::string& file, float fontSize)
{
    return engine::create<Label>(text, FontLibrary::instance().getFileFace(file), fontSize);
}

Label::Label(std::string text, const FontFace& face, float fontSize)
    : text(std::move(text)), face(face), fontSize(fontSize)
{
    setAnchor(anchor::Center);
    layOut();
}

Label::~Label() = default;

void Label::setText(const std::string& value)
{
    if (value == text)
        return;
    text = value;
    layOut();
}

void Label::setAlignment(TextAlignment value)
{
    alignment = value;
    layOut();
}

void Label::layOut()
{
    layout = std::make_unique<TextLayout>(text, face, fontSize, alignment);
    setContentSize({layout->getWidth(), layout->getHeight()});
    density = 0;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const float scale = scaleOf(toWorld);
    // The first draw has no earlier scale and counts as steady. The scale is stored before the
    // early return, so frames that show nothing still take part in the comparison.
    const bool isSteady = lastDrawnScale.value_or(scale) == scale;
    lastDrawnScale = scale;
    // Written as a negation so that NaN is refused too. A zero scale must not get further, because
    // the density becomes a divisor below.
    if (!(scale * fontSize > 0) || getOpacity() == 0)
        return;

    const float glyphScale = isSteady ? scale : nextScaleStep(scale);
    // The cap keeps the em, `fontSize * density`, within the atlas's limit; beyond it the
    // transform enlarges the glyphs.
    const float wanted =
        std::min(glyphScale * renderer.getPixelsPerPoint(), GlyphAtlas::LargestEmPixels / fontSize);
    if (wanted != density)
        buildQuads(wanted);

    // At density 2 a quad 20 pixels wide covers 10 points.
    Transform pixelsToWorld = toWorld * Transform{.a = 1 / density, .d = 1 / density};
    // Snapping is left out while the label turns or its glyphs are drawn at a scale other than
    // their own, where it would show as jumps between pixels.
    if (glyphScale == scale && toWorld.b == 0)
        pixelsToWorld = snapped(pixelsToWorld, renderer);

    if (shadow) {
        // Whole pixels keep the shadow's glyphs in step with the text's: 1.3 points at density 2
        // are 2.6 pixels, rounded to 3.
        const Transform offset{.tx = std::round(shadow->offset.x * density),
                               .ty = std::round(shadow->offset.y * density)};
        drawGlyphs(renderer, pixelsToWorld * offset,
                   modulate(shadow->color, withAlpha(colors::White, getOpacity())));
    }
    drawGlyphs(renderer, pixelsToWorld, getTint());
}

void Label::buildQuads(float newDensity)
{
    density = newDensity;
    pages.clear();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    for (const TextLayout::PlacedGlyph& placed : layout->getGlyphs()) {
        // The horizontal position goes into the request, while the baseline is added afterwards in
        // whole pixels.
        GlyphAtlas::Picture picture = atlas.get(placed.glyph, fontSize * density, placed.x * density);
        if (!picture.page)
            continue;
        picture.area.y += std::round(placed.baseline * density);

        // Grouping by page lets each page be drawn with a single call. `insert` returns the new
        // element's position, since growing the vector invalidates the old iterator.
        auto onPage =
            std::ranges::find(pages, picture.page.get(), [](auto& each) { return each.page.get(); });
        if (onPage == pages.end())
            onPage = pages.insert(onPage, {.page = picture.page});
        onPage->quads.push_back(makeQuad(picture.area, picture.uv));
    }
}

void Label::drawGlyphs(Renderer& renderer, const Transform& pixelsToWorld, Rgba color) const
{
    for (const PageQuads& each : pages)
        renderer.drawQuads({.texture = each.page, .tint = color}, each.quads, pixelsToWorld);
}

} // namespace engine

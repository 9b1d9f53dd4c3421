/*
 * Takes geometry in world coordinates, turns it into device coordinates and passes it to the
 * batch, while clipping goes to the clip stack. beginPass sets the surface and transform that the
 * other calls use, and endPass draws what is left. Every change of clipping first flushes the
 * batch, because waiting quads must be drawn under the clipping they were submitted with.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Batch.h"
#include "engine/render/ClipStack.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

/// Far outside any surface, yet safe to calculate with.
constexpr float FarthestPixel = 1e6F;

int nearestPixel(float coordinate)
{
    // Clamping comes first because lround has no defined result for values beyond its range. It
    // also keeps the difference of two edges, at most two million, within an int.
    return static_cast<int>(std::lround(std::clamp(coordinate, -FarthestPixel, FarthestPixel)));
}

void clearTo(Rgba color)
{
    // The surface holds premultiplied colours, so the clear colour has to be one as well.
    const Rgba stored = premultiplied(color);
    glClearColor(stored.r / 255.F, stored.g / 255.F, stored.b / 255.F, stored.a / 255.F);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer() : batch(std::make_unique<Batch>()), clips(std::make_unique<ClipStack>()) {}

Renderer::~Renderer() = default;

void Renderer::drawQuads(const Paint& paint, std::span<const Quad> quads, const Transform& toWorld)
{
    // Such a tint leaves no colour to add. The quads are skipped in a mask too, where they mark no
    // pixels.
    if (paint.tint.a == 0)
        return;
    const Transform toDevice = worldToDevice * toWorld;
    for (const Quad& quad : quads)
        batch->add(paint, quad, toDevice);
}

void Renderer::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const Transform& toWorld)
{
    // A triangle is a quad with two corners in one place, so that both kinds share a batch.
    for (std::size_t last = 2; last < vertices.size(); last += 3) {
        // The batch cuts a quad into the corners 0, 1, 2 and 0, 2, 3; the second triangle has no
        // area here, but the statistics count it. Vertices left over after the last full three are
        // ignored.
        const Quad quad{vertices[last - 2], vertices[last - 1], vertices[last], vertices[last]};
        drawQuads(paint, {&quad, 1}, toWorld);
    }
}

float Renderer::getPixelsPerPoint() const
{
    return surface.viewport.width / surface.size.width;
}

Vec2 Renderer::snapToPixel(Vec2 world) const
{
    const Vec2 scale{getPixelsPerPoint(), surface.viewport.height / surface.size.height};
    // At two pixels per point, 10.3 becomes pixel 20.6, rounds to 21 and returns as 10.5.
    return {std::round(world.x * scale.x) / scale.x, std::round(world.y * scale.y) / scale.y};
}

void Renderer::pushClipRect(const Rect& world)
{
    flush();
    const Rect pixels = surface.toPixels().bounds(world);
    const int left = nearestPixel(pixels.Left());
    const int bottom = nearestPixel(pixels.Bottom());
    // The edges are rounded, not the width, so that adjoining rectangles meet without a gap. Edges
    // at 10.4 and 20.6 become 10 and 21, a width of 11.
    clips->pushRect({left, bottom, nearestPixel(pixels.Right()) - left, nearestPixel(pixels.Top()) - bottom});
}

void Renderer::popClipRect()
{
    flush();
    clips->popRect();
}

void Renderer::beginMask(std::optional<float> alphaThreshold)
{
    batch->setAlphaThreshold(alphaThreshold);
    clips->beginMask();
}

void Renderer::endMask(bool inverted)
{
    // This flushes the mask's shapes, so it must come while the stencil is still being written.
    batch->setAlphaThreshold(std::nullopt);
    clips->endMask(inverted);
}

void Renderer::beginUnmask()
{
    flush();
    clips->beginUnmask();
}

void Renderer::endUnmask()
{
    flush();
    clips->endUnmask();
}

void Renderer::beginPass(const Surface& target, std::optional<Rgba> clearColor)
{
    surface = target;
    worldToDevice = surface.toDevice();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
    batch->begin();
    // Lifts the scissor and enables colour writes, both of which glClear obeys, so the clearing
    // below reaches the whole surface.
    clips->reset();
    if (clearColor)
        clearTo(*clearColor);
}

void Renderer::endPass()
{
    flush();
}

void Renderer::flush()
{
    batch->flush();
}

DrawStats Renderer::getStats() const
{
    return batch->getStats();
}

} // namespace engine

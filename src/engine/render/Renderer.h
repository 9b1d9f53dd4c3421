#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Surface.h"
#include "engine/render/Vertex.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

class Batch;
class ClipStack;
class Texture;

/// How submitted geometry is coloured: texture times vertex colour times tint.
struct Paint {
    Texture* texture = nullptr; ///< Null draws plain colour.
    Blend blend = Blend::Normal;
    Rgba tint = withAlpha(colors::White);
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws geometry in the order of submission, gathering what shares a texture into one draw call.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void drawQuads(const Paint& paint, std::span<const Quad> quads, const Transform& toWorld);
    /// Three vertices for each triangle.
    void drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const Transform& toWorld);

    /// Pixels of the current surface per point of the world, for content that wants to be sharp.
    float getPixelsPerPoint() const;
    /// The nearest world point that lies on a corner of the surface's pixels.
    Vec2 snapToPixel(Vec2 world) const;

    /// Clips to the world rectangle, within the clipping that already holds.
    void pushClipRect(const Rect& world);
    void popClipRect();

    /// What is drawn between `beginMask` and `endMask` is not seen; it clips what follows until
    /// `beginUnmask`. Between that and `endUnmask` the same shapes must be drawn again, which erases them.
    void beginMask(std::optional<float> alphaThreshold);
    void endMask(bool inverted);
    void beginUnmask();
    void endUnmask();

    /// Passes don't nest. Without a colour the surface keeps its picture.
    void beginPass(const Surface& target, std::optional<Rgba> clearColor);
    void endPass();
    /// Draws what has been gathered.
    void flush();

    /// Counts since the latest pass began.
    DrawStats getStats() const;

private:
    Surface surface;
    Transform worldToDevice;
    std::unique_ptr<Batch> batch;
    std::unique_ptr<ClipStack> clips;
};

} // namespace engine

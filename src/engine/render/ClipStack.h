#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace engine {

/// The scissor and stencil state of nested clipping. Each level of masks has one bit of the stencil buffer,
/// and a pixel is drawn when all the bits in use are as their levels want them.
class ClipStack {
public:
    /// No clipping, on a surface whose stencil buffer may hold anything.
    void reset();

    void pushRect(PixelRect pixels);
    void popRect();

    void beginMask();
    void endMask(bool inverted);
    void beginUnmask();
    void endUnmask();

private:
    void applyRects() const;
    void applyMasks() const;
    void clearStencilOnce();
    void writeTopBit(bool value) const;
    unsigned topBit() const { return 1U << (maskDepth - 1); }

    std::vector<PixelRect> rects;
    int maskDepth = 0;
    unsigned wantedBits = 0;
    bool stencilCleared = false;
};

} // namespace engine

#pragma once

#include "engine/core/Transform.h"

namespace engine {

class Image;

/// Where a pass draws, and how its points map to pixels.
struct Surface {
    unsigned framebuffer = 0; ///< 0 is the window.
    PixelRect viewport;
    Size size;            ///< What the viewport shows, in points.
    bool topDown = false; ///< A texture keeps its top row first; the window its bottom row.

    /// From points to GL's square between -1 and 1.
    Transform toDevice() const;
    /// From points to the pixels of the framebuffer.
    Transform toPixels() const;
};

/// The picture of a whole framebuffer of that size, with straight alpha.
Image readPixels(const Surface& surface, PixelSize size);

} // namespace engine

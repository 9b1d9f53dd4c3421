#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// The bits of the drawing surface.
struct SurfaceAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

struct WindowOptions {
    std::string title;
    /// A window that would not fit on the desktop opens smaller, in the same shape.
    PixelSize size{1334, 750};
    /// Draws into memory and needs no display.
    bool offscreen = false;
    SurfaceAttributes surface;
};

} // namespace engine

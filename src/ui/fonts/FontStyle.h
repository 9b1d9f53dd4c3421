#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>

/// How a font that is not made of bitmaps draws.
struct FontStyle {
    struct Shadow {
        engine::Vec2 offset;
        engine::Rgba color;
    };

    int size = 0;
    engine::Rgb color;
    std::optional<Shadow> shadow;
};

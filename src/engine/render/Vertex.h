#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Vec2 uv; ///< From (0, 0) at the texture's top left corner to (1, 1).
    Rgba color = withAlpha(colors::White);
};

/// Corners in the order bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// The upright quad that shows `uv` (whose y is its top edge) in `area`.
inline Quad makeQuad(const Rect& area, const Rect& uv, Rgba color = withAlpha(colors::White))
{
    const float right = area.x + area.width;
    const float top = area.y + area.height;
    return {{{{area.x, area.y}, {uv.x, uv.y + uv.height}, color},
             {{right, area.y}, {uv.x + uv.width, uv.y + uv.height}, color},
             {{right, top}, {uv.x + uv.width, uv.y}, color},
             {{area.x, top}, {uv.x, uv.y}, color}}};
}

} // namespace engine

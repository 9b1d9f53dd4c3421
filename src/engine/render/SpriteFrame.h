#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// A picture within a texture, whose transparent margins may have been trimmed away. All in points.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;   ///< The trimmed picture, from the texture's top left corner.
    Vec2 margin; ///< What was trimmed from the left (x) and from the top (y).
    Size size;   ///< The untrimmed picture.

    /// An untrimmed frame. Without a texture it is plain white.
    static SpriteFrame of(Texture* texture, const Rect& rect);
    static SpriteFrame of(Texture* texture);

    /// A piece, such as a glyph of a font's page. `area` counts from the untrimmed picture's top left corner.
    SpriteFrame part(const Rect& area) const;

    /// Where the trimmed picture lies, from the untrimmed picture's lower left corner.
    Rect getTrimmedArea() const;
    Rect getUv() const { return texture->toUv(rect); }
    /// The picture with its untrimmed lower left corner at the origin.
    Quad toQuad() const { return makeQuad(getTrimmedArea(), getUv()); }
};

} // namespace engine

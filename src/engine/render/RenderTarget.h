#pragma once

#include "engine/render/Surface.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that can be drawn on, with a stencil buffer of its own.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size);

    Texture& getTexture() const { return *texture; }
    Surface getSurface() const;

private:
    Ref<Texture> texture;
    GlObject stencil{GlObject::Kind::Renderbuffer};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

} // namespace engine

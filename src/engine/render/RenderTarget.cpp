/*
 * Joins a blank texture and a stencil buffer of the same size in a framebuffer, and describes the
 * result as a surface for a renderer's pass.
 */
#include "engine/render/RenderTarget.h"

#include "foundation/error.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget::RenderTarget(PixelSize size) : texture(Texture::createBlank(size))
{
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.getName());
    // ClipStack uses one bit for each nested mask, eight in all.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.getName());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture->getGlObject().getName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.getName());
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbinds before the check can throw, so that a failure doesn't leave this framebuffer bound
    // while the members delete their GL objects.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw libp::error("RenderTarget::RenderTarget() the graphics driver cannot draw on a texture.");
}

Surface RenderTarget::getSurface() const
{
    const PixelSize pixels = texture->getPixelSize();
    // The viewport is in pixels and the size in points; the renderer derives its scale from the
    // two.
    return {.framebuffer = framebuffer.getName(),
            .viewport = {0, 0, pixels.width, pixels.height},
            .size = texture->getSize(),
            .topDown = true};
}

} // namespace engine

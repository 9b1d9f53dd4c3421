/*
 * Maps a surface's points to GL coordinates and pixels, and reads a framebuffer back as an image
 * with its top row first and its alpha straight.
 */
#include "engine/render/Surface.h"

#include "engine/images/Image.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Undoes premultiplication with rounding: channel 64 at alpha 128 becomes 128. The cap catches
// channels above their alpha.
void straightenAlpha(Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const auto pixel = image.pixel(x, y);
            const int alpha = pixel.back();
            if (alpha == 0)
                continue;
            for (std::uint8_t& channel : pixel.first<3>())
                channel = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
        }
    }
}

} // namespace

Transform Surface::toDevice() const
{
    const float up = topDown ? -1.F : 1.F;
    return {2 / size.width, 0, 0, 2 * up / size.height, -1, -up};
}

Transform Surface::toPixels() const
{
    const Vec2 half{viewport.width / 2.F, viewport.height / 2.F};
    // The right-hand transform applies first: points become -1 to 1, which is then stretched over
    // the viewport.
    return Transform{half.x, 0, 0, half.y, viewport.x + half.x, viewport.y + half.y} * toDevice();
}

Image readPixels(const Surface& surface, PixelSize size)
{
    Image image(size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    if (!surface.topDown)
        image.flipVertically();
    if (!image.isOpaque())
        straightenAlpha(image);
    return image;
}

} // namespace engine

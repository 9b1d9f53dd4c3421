/*
 * Holds pixels in one tightly packed byte vector and uses SDL surfaces only to decode and encode
 * them. load() copies the decoded rows into an image of its own, while savePng() lends its bytes
 * to a temporary surface. The other methods change or inspect the bytes in place.
 */
#include "engine/images/Image.h"

#include "engine/files/Files.h"
#include "foundation/error.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int Alpha = 3;
constexpr int Full = 255;

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

} // namespace

// The cast makes the whole product a size_t: 30000 by 30000 pixels take 3.6 billion bytes, more
// than an int holds.
Image::Image(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * BytesPerPixel)
{
}

Image Image::load(const std::string& name)
{
    Surface rgba = own(IMG_Load(Files::instance().locate(name).c_str()));
    // Files decode to various layouts, such as three bytes a pixel; RGBA32 means red, green, blue,
    // alpha in memory on any byte order.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba = own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw libp::error("Image::load() cannot decode " + name + ": " + SDL_GetError());

    Image image(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so each is found by the surface's pitch and copied without the
    // padding.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows + y * rgba->pitch, image.pitch(), image.pixel(0, y).data());
    return image;
}

void Image::savePng(const std::string& path) const
{
    // SDL has no read-only surfaces, but saving doesn't write to the pixels.
    const Surface view =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data()), width, height,
                                               BytesPerPixel * 8, pitch(), SDL_PIXELFORMAT_RGBA32));
    // Freeing the view leaves the pixels alone, since SDL doesn't own memory passed in this way.
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0)
        throw libp::error("Image::savePng() cannot write " + path + ": " + SDL_GetError());
}

std::span<std::uint8_t, Image::BytesPerPixel> Image::pixel(int x, int y)
{
    return std::span(bytes).subspan(y * pitch() + x * BytesPerPixel).first<BytesPerPixel>();
}

std::span<const std::uint8_t, Image::BytesPerPixel> Image::pixel(int x, int y) const
{
    return std::span(bytes).subspan(y * pitch() + x * BytesPerPixel).first<BytesPerPixel>();
}

bool Image::isOpaque() const
{
    // Looks at every fourth byte from the first alpha on; an empty image counts as opaque.
    for (std::size_t alpha = Alpha; alpha < bytes.size(); alpha += BytesPerPixel) {
        if (bytes[alpha] != Full)
            return false;
    }
    return true;
}

void Image::premultiplyAlpha()
{
    std::uint8_t* const end = data() + bytes.size();
    for (std::uint8_t* color = data(); color != end; color += BytesPerPixel) {
        const unsigned alpha = color[Alpha];
        if (alpha == Full)
            continue;
        // Adding half the divisor rounds to the nearest: 100 at alpha 128 gives 12927 / 255 = 50.
        // Alpha itself is kept, so a second call would darken the colours again.
        for (int channel = 0; channel < Alpha; ++channel)
            color[channel] = static_cast<std::uint8_t>((color[channel] * alpha + Full / 2) / Full);
    }
}

void Image::flipVertically()
{
    // Stops at the middle, or the rows would be swapped back. Of five rows, 0 trades with 4 and 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* row = pixel(0, y).data();
        std::swap_ranges(row, row + pitch(), pixel(0, height - 1 - y).data());
    }
}

} // namespace engine

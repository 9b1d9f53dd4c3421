/*
 * Creates GL textures, fills them and replaces parts of them. Whole pictures go through `store`,
 * which turns them grey if asked, premultiplies alpha and allocates the GL storage; partial
 * changes reach `upload` already premultiplied. A texture made from a file may hold just its size
 * and file name until `prepare` decodes it, so the methods that change pixels call that first.
 * Textures loaded by name and the white pixel are shared through the current director.
 */
#include "engine/render/Texture.h"

#include "engine/app/Director.h"
#include "engine/images/Image.h"
#include "engine/images/ImageHeader.h"
#include "foundation/error.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Read when a texture is created from a file, so a change affects later textures and not those
// already waiting to be decoded.
Texture::Decoding decoding = Texture::Decoding::AtLoad;

struct SharedTextures {
    std::unordered_map<std::string, Ref<Texture>> byFile;
    Ref<Texture> white;
};

SharedTextures& sharedTextures()
{
    return Director::instance().shared<SharedTextures>();
}

void requireBytes(int width, int height, int bytesPerPixel, std::span<const std::uint8_t> bytes)
{
    // The signs are tested first, since a negative size would turn into a huge unsigned one. A 2 x
    // 3 picture at four bytes a pixel needs exactly 24 bytes.
    if (width < 0 || height < 0 || bytes.size() != static_cast<std::size_t>(width) * height * bytesPerPixel)
        throw libp::error("Texture: the pixels don't match the size.");
}

Image toImage(int width, int height, std::span<const std::uint8_t> rgba)
{
    requireBytes(width, height, Image::BytesPerPixel, rgba);
    Image image(width, height);
    std::copy(rgba.begin(), rgba.end(), image.data());
    return image;
}

void turnGrey(Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const auto pixel = image.pixel(x, y);
            // The weights add up to 1000 and the 500 rounds to nearest: pure red (255, 0, 0) gives
            // 76, and white stays 255.
            const int luma = (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2] + 500) / 1000;
            std::fill_n(pixel.begin(), 3, static_cast<std::uint8_t>(luma));
        }
    }
}

/// Leaves the grey level and alpha of each pixel, two bytes, at the start of the image's bytes.
void packGreyAlpha(Image& image)
{
    constexpr int Alpha = 3;
    std::uint8_t* packed = image.data();
    const std::uint8_t* const end =
        image.data() + static_cast<std::size_t>(image.getWidth()) * image.getHeight() * Image::BytesPerPixel;
    // Packing in place works because writing never overtakes reading: pixel n is read from byte 4n
    // on and written from byte 2n on.
    for (const std::uint8_t* pixel = image.data(); pixel != end; pixel += Image::BytesPerPixel) {
        *packed++ = pixel[0];
        *packed++ = pixel[Alpha];
    }
}

/// The layout in which GL is handed the pixels of an image, after `packGreyAlpha` for a grey texture.
GLenum layoutOf(bool grey)
{
    // Rows of two bytes a pixel need not start on four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return grey ? GL_LUMINANCE_ALPHA : GL_RGBA;
}

} // namespace

Texture::Texture(PixelSize size, const std::string& file) : pixelSize(size)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Tested before any storage is requested, because GL reports a bad size through its error
    // state and not by an exception.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > largest) {
        throw libp::error("Texture::create() cannot make a texture of " + std::to_string(size.width) + " x " +
                          std::to_string(size.height) + " pixels" + (file.empty() ? "" : " for " + file) +
                          ".");
    }

    bind();
    // GL's default minifying filter expects mipmaps, which are never made here, and ES 2 samples
    // sizes that aren't powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Ref<Texture> Texture::create(const Image& image, PixelFormat format)
{
    auto texture = Ref<Texture>::adopt(new Texture({image.getWidth(), image.getHeight()}));
    texture->store(image, format);
    return texture;
}

Ref<Texture> Texture::create(PixelSize size, std::span<const std::uint8_t> rgba, PixelFormat format)
{
    return create(toImage(size.width, size.height, rgba), format);
}

Ref<Texture> Texture::createBlank(PixelSize size, PixelFormat format)
{
    auto texture = Ref<Texture>::adopt(new Texture(size));
    texture->store(Image(size.width, size.height), format);
    return texture;
}

void Texture::setDecoding(Decoding when)
{
    decoding = when;
}

Ref<Texture> Texture::createFromFile(const std::string& file, PixelFormat format)
{
    // `readImageSize` supplies the dimensions, so layout can use the texture before its pixels are
    // decoded.
    auto texture = Ref<Texture>::adopt(new Texture(readImageSize(file), file));
    texture->pendingFile = file;
    texture->pendingFormat = format;
    if (decoding == Decoding::AtLoad)
        texture->prepare();
    return texture;
}

Ref<Texture> Texture::load(const std::string& file)
{
    // The slot is created before the file is read. If that throws, the slot stays empty and the
    // next call tries again.
    Ref<Texture>& texture = sharedTextures().byFile[file];
    if (!texture)
        texture = createFromFile(file);
    return texture;
}

void Texture::forgetLoaded()
{
    sharedTextures().byFile.clear();
}

Texture* Texture::white()
{
    Ref<Texture>& texture = sharedTextures().white;
    if (!texture) {
        texture = create({1, 1}, std::array<std::uint8_t, Image::BytesPerPixel>{255, 255, 255, 255});
        texture->plainWhite = true;
    }
    return texture;
}

void Texture::update(const PixelRect& area, std::span<const std::uint8_t> rgba)
{
    // Must come first: decoding a pending file later would overwrite this change.
    prepare();
    Image pixels = toImage(area.width, area.height, rgba);
    // An update can take opacity away but never restore it, as the pixels outside the area aren't
    // known here.
    opaque = opaque && pixels.isOpaque();
    if (grey)
        turnGrey(pixels);
    // Comes after the grey conversion, so that the grey level is worked out from straight colours,
    // as in `store`.
    pixels.premultiplyAlpha();
    upload(area, std::move(pixels));
}

void Texture::updateCoverage(const PixelRect& area, std::span<const std::uint8_t> alpha)
{
    prepare();
    requireBytes(area.width, area.height, 1, alpha);
    Image pixels(area.width, area.height);
    std::uint8_t* next = pixels.data();
    for (const std::uint8_t coverage : alpha)
        next = std::fill_n(next, Image::BytesPerPixel, coverage);
    opaque = false;
    upload(area, std::move(pixels));
}

void Texture::prepare()
{
    if (pendingFile.empty())
        return;
    Image pixels = Image::load(pendingFile);
    // The GL storage is allocated with `pixelSize`, so an image of another size would be read with
    // the wrong row length or past its end.
    if (pixels.getWidth() != pixelSize.width || pixels.getHeight() != pixelSize.height)
        throw libp::error("Texture::prepare() " + pendingFile + " has changed since it was loaded.");
    store(std::move(pixels), pendingFormat);
    // Cleared last, so that a failed decode leaves the file pending.
    pendingFile.clear();
}

void Texture::store(Image pixels, PixelFormat format)
{
    grey = format == PixelFormat::GreyAlpha;
    if (grey)
        turnGrey(pixels);
    // Asked before packing, which breaks up the four-byte pixels that `isOpaque` examines. Opaque
    // pictures skip premultiplication, which wouldn't change them.
    opaque = pixels.isOpaque();
    if (!opaque)
        pixels.premultiplyAlpha();
    if (grey)
        packGreyAlpha(pixels);
    bind();
    const GLenum layout = layoutOf(grey);
    // ES 2 demands that the internal format equal the layout of the data, hence `layout` twice.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), pixelSize.width, pixelSize.height, 0, layout,
                 GL_UNSIGNED_BYTE, pixels.data());
}

void Texture::upload(const PixelRect& area, Image premultiplied)
{
    if (area.x < 0 || area.y < 0 || area.Right() > pixelSize.width || area.Top() > pixelSize.height)
        throw libp::error("Texture::update() the area lies outside the texture.");

    // What has been submitted but not yet drawn still expects the old pixels.
    Director::instance().getRenderer().flush();
    if (grey)
        packGreyAlpha(premultiplied);
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layoutOf(grey),
                    GL_UNSIGNED_BYTE, premultiplied.data());
}

void Texture::bind() const
{
    // GL may have given the same name to another texture under a newer director, so a stale name
    // must not be bound.
    if (!object.isAlive())
        throw libp::error("Texture::bind() the texture was made under an earlier director.");
    glBindTexture(GL_TEXTURE_2D, object.getName());
}

Size Texture::getSize() const
{
    return {pixelSize.width / density, pixelSize.height / density};
}

Rect Texture::toUv(const Rect& rect) const
{
    const Size size = getSize();
    // Both sides are in points, so density cancels out: in a texture 64 pixels wide at density 2,
    // x = 8 is 8 / 32 = 0.25.
    return {rect.x / size.width, rect.y / size.height, rect.width / size.width, rect.height / size.height};
}

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class Image;

enum class PixelFormat {
    Automatic = 0, ///< The image as it is.
    Rgba,
    GreyAlpha, ///< Colours become grey levels; alpha stays. Takes two bytes a pixel in graphics memory, not
               ///< four.
};

/// A picture in graphics memory, filtered linearly; no copy of the pixels is kept. Pixels are handed over in
/// rows from the top, with straight alpha. A texture can be drawn only under the director it was made under.
class Texture : public RefCounted {
public:
    static Ref<Texture> create(const Image& image, PixelFormat format = PixelFormat::Automatic);
    /// Four bytes a pixel.
    static Ref<Texture> create(PixelSize size, std::span<const std::uint8_t> rgba,
                               PixelFormat format = PixelFormat::Automatic);
    /// Transparent all over. Only an `Rgba` one can be drawn into.
    static Ref<Texture> createBlank(PixelSize size, PixelFormat format = PixelFormat::Rgba);

    /// When the pixels of image files are decoded. At load, no later frame has to wait for them; a program
    /// that seldom draws saves time and memory by leaving them until they are needed.
    enum class Decoding { AtLoad, AtFirstUse };
    static void setDecoding(Decoding when);

    /// An image file of the package; throws if it is no image.
    static Ref<Texture> createFromFile(const std::string& file, PixelFormat format = PixelFormat::Automatic);
    /// The same, shared until `forgetLoaded`.
    static Ref<Texture> load(const std::string& file);
    static void forgetLoaded();
    /// One white pixel.
    static Texture* white();

    /// Replaces the pixels of `area`, whose y counts from the top. Four bytes a pixel; a grey texture keeps
    /// only their grey level.
    void update(const PixelRect& area, std::span<const std::uint8_t> rgba);
    /// The same with white pixels of which only the alpha is given, such as a glyph's. One byte a pixel.
    void updateCoverage(const PixelRect& area, std::span<const std::uint8_t> alpha);

    PixelSize getPixelSize() const { return pixelSize; }
    /// In points: pixels divided by density.
    Size getSize() const;
    /// Pixels per point, 1 at first. Set it before making sprites.
    float getDensity() const { return density; }
    void setDensity(float pixelsPerPoint) { density = pixelsPerPoint; }

    /// Texture coordinates of a rectangle given in points from the top left corner.
    Rect toUv(const Rect& rect) const;

    /// Whether no pixel lets anything through, which makes drawing cheaper.
    bool isOpaque() const { return opaque; }
    /// Whether this is the white pixel, which need not be sampled.
    bool isPlainWhite() const { return plainWhite; }

    const GlObject& getGlObject() const { return object; }
    /// Decodes the file now, if that has been left for later. Needed before drawing.
    void prepare();
    /// Makes it GL's current texture. Throws if its director has gone.
    void bind() const;

private:
    /// `file` names the image, if the texture shows one, in the error that a size beyond the driver's gives.
    explicit Texture(PixelSize size, const std::string& file = {});

    void store(Image pixels, PixelFormat format);
    void upload(const PixelRect& area, Image premultiplied);

    GlObject object{GlObject::Kind::Texture};
    PixelSize pixelSize;
    float density = 1;
    bool opaque = false;
    bool plainWhite = false;
    /// Holds a grey level and alpha a pixel.
    bool grey = false;
    /// Empty once the pixels are stored.
    std::string pendingFile;
    PixelFormat pendingFormat = PixelFormat::Automatic;
};

} // namespace engine

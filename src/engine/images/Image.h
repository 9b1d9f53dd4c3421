#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: red, green, blue and alpha bytes, in unpadded rows from the top down.
class Image {
public:
    static constexpr int BytesPerPixel = 4;

    Image() = default;
    /// Transparent black.
    Image(int width, int height);

    /// Decodes a PNG or JPEG file of the package, with straight alpha; throws an error that names the file.
    static Image load(const std::string& name);

    /// Throws if the file cannot be written.
    void savePng(const std::string& path) const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    std::uint8_t* data() { return bytes.data(); }
    const std::uint8_t* data() const { return bytes.data(); }

    /// The four bytes of the pixel `x` from the left and `y` from the top.
    std::span<std::uint8_t, BytesPerPixel> pixel(int x, int y);
    std::span<const std::uint8_t, BytesPerPixel> pixel(int x, int y) const;

    bool isOpaque() const;

    /// Multiplies the colours by their alpha, so that filtering leaves no dark fringes.
    void premultiplyAlpha();

    /// For pixels read back from GL, whose rows run from the bottom up.
    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    int pitch() const { return width * BytesPerPixel; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace engine

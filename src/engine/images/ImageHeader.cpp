/*
 * Finds a picture's size from its header, without decoding any pixels. The signature picks the
 * format, and the matching reader goes on from where startsWith() left the stream. The readers
 * don't check each read; readImageSize() tests the stream once at the end.
 */
#include "engine/images/ImageHeader.h"

#include "engine/files/Files.h"
#include "foundation/error.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and name of the first chunk, which begins with the size.
constexpr auto PngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto JpegStart = "\xff\xd8"sv;
constexpr int JpegBaselineFrame = 0xffc0;
constexpr int JpegProgressiveFrame = 0xffc2;

bool startsWith(std::istream& file, std::string_view expected)
{
    std::string start(expected.size(), '\0');
    return file.seekg(0).read(start.data(), std::ssize(start)) && start == expected;
}

int readBigEndian(std::istream& file, int bytes)
{
    std::uint32_t value = 0;
    // The first byte ends up highest: 1 and 2 give 258. Past the end of the file the value is
    // meaningless, but the stream then reports failure.
    for (int index = 0; index < bytes; ++index)
        value = value << 8 | static_cast<std::uint8_t>(file.get());
    return static_cast<int>(value);
}

PixelSize readPngSize(std::istream& file)
{
    const int width = readBigEndian(file, 4);
    return {width, readBigEndian(file, 4)};
}

std::optional<PixelSize> readJpegSize(std::istream& file)
{
    while (file.good()) {
        const int marker = readBigEndian(file, 2);
        const int length = readBigEndian(file, 2);
        if (marker >= JpegBaselineFrame && marker <= JpegProgressiveFrame) {
            file.ignore(); // The bits per sample.
            // JPEG stores the height before the width, so it must be read first.
            const int height = readBigEndian(file, 2);
            return PixelSize{readBigEndian(file, 2), height};
        }
        // The length includes its own two bytes, which are already read: 16 leaves 14 to skip
        // before the next marker.
        file.ignore(length - 2);
    }
    return std::nullopt;
}

} // namespace

PixelSize readImageSize(const std::string& name)
{
    std::ifstream file(Files::instance().locate(name), std::ios::binary);
    std::optional<PixelSize> size;
    if (startsWith(file, PngStart))
        size = readPngSize(file);
    else if (startsWith(file, JpegStart))
        size = readJpegSize(file);
    if (!size || !file)
        throw libp::error("readImageSize() " + name + " is no PNG or JPEG file.");
    return *size;
}

} // namespace engine

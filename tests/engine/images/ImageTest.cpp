/*
 * Pins down how an image gets from memory to disk and back, and which bytes it holds once prepared
 * for OpenGL. One small sample is saved, loaded and altered, while Pillow supplies a JPEG and a
 * palette file to load. Tests that write files do so in a TempFolder of their own, so none depends
 * on another's output.
 */
#include "engine/images/Image.h"

#include "engine/images/ImageHeader.h"
#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using testing::ElementsAre;

/// Three by two, with a half transparent orange pixel in the top right corner.
Image sample()
{
    Image image(3, 2);
    // Only this pixel is written; the others stay 0, 0, 0, 0, which the last test relies on.
    std::ranges::copy(std::array{255, 100, 0, 128}, image.pixel(2, 0).begin());
    return image;
}

/// Runs Pillow, which also writes the package's images, as an encoder that is independent of ours.
void saveWithPillow(const std::string& image, const std::string& path)
{
    const std::string script = "from PIL import Image; " + image + ".save('" + path + "')";
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"" + script + "\"").c_str()), 0);
}

TEST(Images, APngKeepsEveryPixelAndItsStraightAlpha)
{
    const TempFolder folder;
    sample().savePng(folder.path("sample.png"));

    const Image loaded = Image::load(folder.path("sample.png"));

    EXPECT_EQ(loaded, sample());
    EXPECT_FALSE(loaded.isOpaque());
}

TEST(Images, JpegAndPaletteFilesBecomeRgba)
{
    const TempFolder folder;
    saveWithPillow("Image.new('RGB', (5, 3), (254, 0, 0))", folder.path("red.jpg"));
    // quantize() gives the picture a palette, so loading has to look the colours up.
    saveWithPillow("Image.new('RGBA', (5, 3), (254, 0, 0, 255)).quantize()", folder.path("red.png"));

    for (const char* name : {"red.jpg", "red.png"}) {
        const Image image = Image::load(folder.path(name));
        EXPECT_THAT(image.pixel(4, 2), ElementsAre(254, 0, 0, 255)) << name;
        EXPECT_TRUE(image.isOpaque()) << name;
        EXPECT_EQ(readImageSize(folder.path(name)).width, 5) << name;
        EXPECT_EQ(readImageSize(folder.path(name)).height, 3) << name;
    }
}

TEST(Images, FailuresNameTheFile)
{
    const TempFolder folder;
    // The first eight bytes are the PNG signature, so a check of the signature alone would let
    // this file through.
    folder.write("broken.png", "\x89PNG\r\n\x1a\n and no more");

    EXPECT_THAT([&] { Image::load(folder.path("broken.png")); }, FailsWith("broken.png"));
    EXPECT_THAT([&] { readImageSize(folder.path("broken.png")); }, FailsWith("broken.png"));
    EXPECT_THAT([&] { Image::load("absent.png"); }, FailsWith("absent.png"));
    EXPECT_THAT([&] { sample().savePng(folder.path("no/folder.png")); }, FailsWith("no/folder.png"));
}

TEST(Images, CanBePreparedForGl)
{
    Image image = sample();
    image.premultiplyAlpha();
    image.flipVertically();

    // Premultiplying by 128 / 255 takes 255 to 128 and 100 to 50, and in two rows the flip takes
    // row 0 to row 1.
    EXPECT_THAT(image.pixel(2, 1), ElementsAre(128, 50, 0, 128));
    EXPECT_THAT(image.pixel(2, 0), ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace engine

/*
 * Checks labels by the pixels they draw: their place and size, shadows, fonts, the shared glyph
 * atlas and sharpness at many scales. Solid blocks serve where position and colour count, ordinary
 * text where glyphs have to be shared or drawn again. Sizes are expected in points, whatever the
 * window or node scale, while sharpness is judged in real pixels. Glyphs reach the atlas as labels
 * are drawn, so some tests draw more than once before they look.
 */
#include "engine/text/Label.h"

#include "engine/images/Image.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/InstalledFonts.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

/// U+2588 fills its whole cell, which makes its place and colour easy to test.
const std::string Block = "█";

Label* addLabel(Node& parent, const std::string& text, float fontSize, Vec2 position)
{
    Label* label = parent.addChild(Label::createWithSystemFont(text, "Arial", fontSize));
    label->setPosition(position);
    return label;
}

/// The sum of all green values, in white pixels.
double ink(const Image& image)
{
    double sum = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x)
            sum += image.pixel(x, y)[1];
    }
    // A fully white pixel counts as 1 and one at half coverage as about 0.5, so soft edges add
    // their true share of the area.
    return sum / 255;
}

class Labels : public EngineFixture {
protected:
    Labels() : EngineFixture({400, 200}, {400, 200}) {}

    const Vec2 middle{200, 100};
};

TEST_F(Labels, AreCentredOnTheirPositionAndFollowTheirText)
{
    Label* label = addLabel(scene(), Block, 100, middle);
    label->setColor(colors::Red);
    // Around x = 200 the block spans 164.5 to 235.5, which puts 230 inside and 240 outside.
    EXPECT_EQ(label->getContentSize(), (Size{71, 115}));
    EXPECT_TRUE(shows({170, 50}, colors::Red));
    EXPECT_TRUE(shows({230, 150}, colors::Red));
    EXPECT_TRUE(shows({240, 100}, colors::Black));

    label->setText(Block + "  " + Block);
    // Two blocks of 71 leave about 56 for the spaces, so the middle of the label is empty.
    EXPECT_EQ(label->getContentSize(), (Size{198, 115}));
    EXPECT_TRUE(shows(middle, colors::Black));
    EXPECT_TRUE(shows({290, 100}, colors::Red));

    label->setText("");
    EXPECT_EQ(ink(director.capture()), 0);
}

TEST_F(Labels, AShadowLiesBehindInItsOwnColourAndFadesWithTheLabel)
{
    Label* label = addLabel(scene(), Block, 100, middle);
    label->setColor(colors::Red);
    label->setShadow({0, 0, 255, 128}, {20, -20});
    // Right of the text, which ends at 235.5, and below it, as it starts at 42.5; only the shifted
    // shadow reaches here.
    const Vec2 inShadow{245, 35};

    EXPECT_EQ(label->getContentSize(), (Size{71, 115}));
    EXPECT_TRUE(shows(middle, colors::Red));
    EXPECT_TRUE(shows(inShadow, {0, 0, 128}));

    label->setOpacity(128);
    // Both opacities multiply: 128 * 128 / 255 = 64.
    EXPECT_TRUE(shows(inShadow, {0, 0, 64}));
}

TEST_F(Labels, AFontFileIsUsedInPlaceOfTheSystemFont)
{
    const auto file = InstalledFonts("Liberation Mono", "en").findFirstWith(U'i');
    ASSERT_TRUE(file);

    // In a monospaced font these strings are equally wide; in a proportional one the M's would be
    // much wider.
    EXPECT_EQ(Label::createWithFontFile("iiii", file->path, 50)->getContentSize(),
              Label::createWithFontFile("MMMM", file->path, 50)->getContentSize());
}

TEST_F(Labels, ShareTheirGlyphsAndOneDrawCall)
{
    // Latin, Cyrillic, Japanese and Korean text, each with a shadow, must still end up in a single
    // draw call.
    for (const char* text : {"Gold 120", "Золото", "ゴールド", "골드 ₩"})
        addLabel(scene(), text, 24, middle)->setShadow({0, 0, 0, 128}, {3, -3});
    director.draw(); // Fills the atlas.
    director.draw();
    EXPECT_EQ(director.getDrawStats().drawCalls, 1);

    FontLibrary& fonts = FontLibrary::instance();
    const auto glyph = fonts.findGlyph(fonts.getSystemFace("Arial"), U'G');
    const Rect first = GlyphAtlas::instance().get(glyph, 24, 0).uv;
    const Rect again = GlyphAtlas::instance().get(glyph, 24, 100).uv;
    // Requests that differ only in the last argument must get the same place in the atlas instead
    // of a second copy.
    EXPECT_EQ(Vec2(first.x, first.y), Vec2(again.x, again.y));
}

TEST_F(Labels, LookTheSameAfterTheAtlasHasOverflowed)
{
    Label* old = addLabel(scene(), "Quick fox", 40, middle);
    const Image before = director.capture();

    // Twenty sizes of thirteen letters each crowd the atlas while the old label stays in the
    // scene.
    for (int size = 280; size < 300; ++size) {
        Label* huge = addLabel(scene(), "ABCDEFGHIJKLM", static_cast<float>(size), middle);
        director.draw();
        huge->removeFromParent();
    }
    EXPECT_TRUE(director.capture() == before);

    old->removeFromParent();
    addLabel(scene(), "Quick fox", 40, middle);
    // A label made after the overflow must match one made before it, pixel for pixel.
    EXPECT_TRUE(director.capture() == before);
}

TEST_F(Labels, KeepTheirProportionsWhileTheirScaleChanges)
{
    Label* label = addLabel(scene(), Block, 20, middle);
    const double inkAtFullSize = ink(director.capture());

    for (const float scale : {0.F, 0.6F, 1.2F, -3.3F}) {
        label->setScale(scale);
        // Ink is an area, so it grows with the square of the scale: -3.3 mirrors the label and
        // gives 10.89 times as much. At scale 0 the tolerance is 0 too, so nothing at all may be
        // drawn.
        const double expected = inkAtFullSize * scale * scale;
        EXPECT_NEAR(ink(director.capture()), expected, 0.03 * expected) << scale;
    }
}

struct Zoom {
    float window;
    float node;
};

class SharpLabels : public EngineFixture, public testing::WithParamInterface<Zoom> {
protected:
    SharpLabels() : EngineFixture({pixels(200), pixels(100)}, {200, 100}) {}

    // Static because it runs before the base class is constructed; the parameter is already
    // available then. A window zoom of 1.5 makes 200 points 300 pixels.
    static int pixels(float points) { return static_cast<int>(points * GetParam().window); }
};

TEST_P(SharpLabels, HaveOneSoftPixelOnEachEdgeAndOneSizeInPoints)
{
    Label* label = addLabel(scene(), "I", 40, {100.3F, 50.3F});
    // Draws once at another scale first, so the final picture must not reuse glyphs that were made
    // for 0.9.
    label->setScale(0.9F);
    director.draw();
    label->setScale(GetParam().node);
    director.draw();

    const Image image = director.capture();
    int soft = 0;
    int solid = 0;
    for (int x = 0; x < image.getWidth(); ++x) {
        const int level = image.pixel(x, image.getHeight() / 2)[1];
        // Levels up to 2 count as background and from 253 as solid; the rest is soft edge.
        solid += level >= 253;
        soft += level > 2 && level < 253;
    }
    const float stemWidth = 3.73F * GetParam().window * GetParam().node;
    EXPECT_LE(soft, 2);
    // The two soft edges together stand for about one pixel. For Zoom{2, 2.5} the stem is 3.73 * 5
    // = 18.65 pixels wide, so 17 or 18 solid ones pass.
    EXPECT_NEAR(solid + 1, stemWidth, 1);
    EXPECT_EQ(label->getContentSize(), (Size{12, 46}));
}

INSTANTIATE_TEST_SUITE_P(Zooms, SharpLabels,
                         testing::Values(Zoom{1, 1}, Zoom{0.7F, 1}, Zoom{3, 1}, Zoom{1.5F, 0.75F},
                                         Zoom{2, 2.5F}));

} // namespace
} // namespace engine

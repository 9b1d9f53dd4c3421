/*
 * Draws small scenes and checks the pixels that come out, for sprites, textures, shapes, clips,
 * render textures and sprite sheets. Colours are read at world points, with y pointing up, while
 * pictures and texture regions count rows from the top. Most scenes use plain letter pictures and
 * compare either single points or a row of ten samples written as letters. Files, the frame cache
 * and the decoding mode are shared by the whole process, so tests that redirect files or change
 * the mode put them back.
 */
#include "engine/files/Files.h"
#include "engine/images/Image.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RectClipNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/StencilClipNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace engine::colors;

namespace {

/// Square cells of one letter each, top row first: red, green, blue, white, or a transparent black dot.
Image picture(const std::vector<std::string>& rows, int cell)
{
    // An unknown letter makes at() throw, so a typing error in a picture fails the test.
    const std::map<char, Rgba> palette{{'r', withAlpha(Red)},
                                       {'g', withAlpha(Green)},
                                       {'b', withAlpha(Blue)},
                                       {'w', withAlpha(White)},
                                       {'.', Transparent}};
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it.
    Image image(static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Whole-number division finds the cell: with cells of 10, pixel (13, 4) belongs to row
            // 0, letter 1.
            const Rgba color = palette.at(rows[y / cell][x / cell]);
            std::copy_n(std::array{color.r, color.g, color.b, color.a}.begin(), 4, image.pixel(x, y).begin());
        }
    }
    return image;
}

// Twenty pixels square, with four different corners, so any turn, flip or mirroring shows.
Ref<Texture> quadrants()
{
    return Texture::create(picture({"rg", "bw"}, 10));
}

DrawNode* box(Vec2 from, Vec2 to, RgbaF color = DrawNode::White)
{
    DrawNode* node = DrawNode::create();
    node->drawRectangle(from, to, color);
    return node;
}

/// A world of 200 by 100 points, at one pixel each unless the window is given.
class Drawing : public EngineFixture {
protected:
    explicit Drawing(PixelSize window = {200, 100}) : EngineFixture(window, {200, 100}) {}

    template <class T>
    T* place(T* node, Vec2 position, int z = 0)
    {
        node->setPosition(position);
        return scene().addChild(node, z);
    }

    // Reaches far beyond the world in every direction, so that only a clip can give it an edge.
    static Node* flood(RgbaF color = DrawNode::White) { return box({-500, -500}, {500, 500}, color); }

    /// A letter for the colour at x = 10, 30, ... 190 of a row, as in `picture`.
    std::string row(float y = 50)
    {
        std::string letters;
        // Ten samples, each in the middle of a strip 20 points wide; the letter at index i stands
        // for x = 10 + 20 * i. Colours must match exactly, and one without a letter here reads
        // '?'.
        for (float x = 10; x < 200; x += 20) {
            const Rgb seen = pixelAt({x, y});
            letters += seen == White   ? 'w'
                       : seen == Red   ? 'r'
                       : seen == Green ? 'g'
                       : seen == Black ? '.'
                                       : '?';
        }
        return letters;
    }
};

TEST_F(Drawing, ASpriteStandsUprightTurnsClockwiseAndMirrors)
{
    // The sprite covers 40 to 60 both ways, so the points tested lie just inside and just outside
    // its edges.
    Sprite* sprite = place(Sprite::create(quadrants()), {50, 50});
    EXPECT_TRUE(shows({40, 59}, Red));
    EXPECT_TRUE(shows({59, 40}, White));
    EXPECT_TRUE(shows({39, 59}, Black));
    EXPECT_TRUE(shows({60, 40}, Black));

    sprite->setRotation(90);
    // A clockwise quarter turn carries the red top left corner to the top right.
    EXPECT_TRUE(shows({55, 55}, Red));

    sprite->setRotation(0);
    sprite->setAnchor(anchor::BottomLeft);
    // From its left edge at x = 50 the sprite now reaches back to x = 10, at double width. World x
    // = 15 is (50 - 15) / 2 = 17.5 in the sprite, its right half, and so green.
    sprite->setScale(-2, 1);
    EXPECT_TRUE(shows({15, 65}, Green));
}

TEST_F(Drawing, ChildrenInheritVisibilityButNotOpacityAndANegativeZIsBehind)
{
    // The parent covers 30 to 70. Its blue child spans 60 to 80 from behind, so (65, 65) turns
    // blue only when the parent is transparent and the child is not.
    Sprite* parent = place(Sprite::createRectangle({40, 40}, Red), {50, 50});
    parent->addChild(box({0, 0}, {10, 10}, {0, 1, 0}));
    parent->addChild(box({30, 30}, {50, 50}, {0, 0, 1}), -1);
    EXPECT_TRUE(shows({35, 35}, Green));
    EXPECT_TRUE(shows({65, 65}, Red));

    parent->setOpacity(0);
    EXPECT_TRUE(shows({65, 65}, Blue));
    parent->setVisible(false);
    EXPECT_TRUE(shows({65, 65}, Black));
}

TEST_F(Drawing, TintOpacityAndBothBlendModes)
{
    scene().addChild(flood({0.4F, 0.4F, 0.4F}));
    Sprite* sprite = place(Sprite::create(quadrants(), {10, 10, 10, 10}), {50, 50});
    sprite->setColor({200, 0, 100});
    sprite->setOpacity(128);
    // The background is 0.4 * 255 = 102. Red gets 200 * 128 / 255 = 100 from the sprite plus 102 *
    // 127 / 255 = 51 from behind it, which makes 151.
    EXPECT_TRUE(shows({50, 50}, {151, 51, 101}));

    sprite->setBlend(Blend::Additive);
    // Additive blending keeps the background whole: 100 + 102 = 202 for red.
    EXPECT_TRUE(shows({50, 50}, {202, 102, 152}));
}

TEST_F(Drawing, AMagnifiedEdgeHasNoDarkFringe)
{
    scene().addChild(flood());
    // Two texels stretched over the world, white fading into transparent black, on white ground.
    // With premultiplied colours each blend adds up to white. Filtering straight alpha would give
    // 0.5 * 0.5 + 0.5 = 0.75 halfway, a grey fringe.
    place(Sprite::create(Texture::create(picture({"w."}, 1))), {100, 50})->setScale(100);
    EXPECT_EQ(row(), "wwwwwwwwww");
}

TEST_F(Drawing, ATextureCanBePatchedAndMadeGrey)
{
    const Ref<Texture> atlas = Texture::createBlank({2, 2});
    // Regions count from the top left, so (1, 0) is the upper right texel and shows at world (1,
    // 1). Coverage becomes white at that alpha, here 128 on black.
    atlas->updateCoverage({1, 0, 1, 1}, std::array<std::uint8_t, 1>{128});
    atlas->update({0, 1, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 128});
    place(Sprite::create(atlas), {1, 1});
    EXPECT_TRUE(shows({1, 1}, {128, 128, 128}));
    EXPECT_TRUE(shows({0, 0}, {128, 0, 0}));
    EXPECT_TRUE(shows({0, 1}, Black));
    EXPECT_THAT(
        [&] {
            // The region starts at x = 2, just past the last column of a texture two wide.
            atlas->updateCoverage({2, 0, 1, 1}, std::array<std::uint8_t, 1>{});
        },
        FailsWith("outside"));

    place(Sprite::create(Texture::create(picture({"r"}, 10), PixelFormat::GreyAlpha)), {50, 50});
    // Red turns grey with the usual luma weight of 0.299, and 0.299 * 255 is 76.
    EXPECT_TRUE(shows({50, 50}, {76, 76, 76}));
}

TEST_F(Drawing, AGreyTextureTakesCoverageAndColoursAsGreyInRowsOfAnyWidth)
{
    const Ref<Texture> atlas = Texture::createBlank({3, 3}, PixelFormat::GreyAlpha);
    // Rows of three pixels do not fill a multiple of four bytes, the row alignment OpenGL assumes
    // by default. With that left in place, the second row would be read from the wrong offset and
    // the 128 would not appear in the middle.
    atlas->updateCoverage({0, 0, 3, 2}, std::array<std::uint8_t, 6>{255, 0, 255, 0, 128, 0});
    atlas->update({2, 2, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    // Half a point of offset lines the odd-sized texture up with whole pixels, so each texel can
    // be checked alone.
    place(Sprite::create(atlas), {1.5F, 1.5F});

    EXPECT_TRUE(shows({0, 2}, White));
    EXPECT_TRUE(shows({1, 2}, Black));
    EXPECT_TRUE(shows({2, 2}, White));
    EXPECT_TRUE(shows({1, 1}, {128, 128, 128}));
    EXPECT_TRUE(shows({2, 0}, {76, 76, 76}));
    EXPECT_TRUE(shows({0, 0}, Black));
}

TEST_F(Drawing, SpritesOfOneFileShareATextureAndADrawCall)
{
    const TempFolder package;
    picture({"r."}, 4).savePng(package.path("dot.png"));
    Files::instance().setPackagePath(package.path());
    // The blend mode changes from sprite to sprite, so a single draw call means that neither the
    // file nor the blend mode splits the batch.
    for (int index = 0; index < 1000; ++index)
        place(Sprite::createFromFile("dot.png"), {50, 50})
            ->setBlend(index % 2 ? Blend::Normal : Blend::Additive);

    EXPECT_TRUE(shows({48, 50}, Red));
    EXPECT_EQ(director.getDrawStats().drawCalls, 1);
    EXPECT_THAT([] { Sprite::createFromFile("absent.png"); }, FailsWith("absent.png"));
    // The package path points into a folder that goes away with this test.
    Files::instance().reset();
}

TEST_F(Drawing, APictureLeftUndecodedUntilItIsDrawnLooksTheSameAndFailsByName)
{
    const TempFolder package;
    picture({"rg", "bw"}, 10).savePng(package.path("quadrants.png"));
    // One pixel wide and 100,000 tall; it must be refused when the sprite is created, not later
    // during a draw.
    Image(1, 100'000).savePng(package.path("tall.png"));
    Files::instance().setPackagePath(package.path());
    Texture::setDecoding(Texture::Decoding::AtFirstUse);

    place(Sprite::createFromFile("quadrants.png"), {50, 50});
    place(Sprite::createFromFile("quadrants.png"), {150, 50})->setOpacity(128);
    EXPECT_TRUE(shows({45, 55}, Red));
    EXPECT_TRUE(shows({155, 45}, {128, 128, 128}));

    package.write("broken.png", "not a picture");
    picture({"r"}, 20).savePng(package.path("changed.png"));
    Sprite* changed = place(Sprite::createFromFile("changed.png"), {100, 50});
    // The size known from creation is 20 by 20, but the file now holds 30 by 30. The mismatch
    // comes to light only when the first draw decodes it, and the error must still name the file.
    picture({"r"}, 30).savePng(package.path("changed.png"));
    EXPECT_THAT([&] { director.draw(); }, FailsWith("changed.png"));
    changed->removeFromParent();
    EXPECT_THAT([] { Sprite::createFromFile("broken.png"); }, FailsWith("broken.png"));
    EXPECT_THAT([] { Sprite::createFromFile("tall.png"); }, FailsWith("tall.png"));

    // The mode is static and would carry over into the tests that follow.
    Texture::setDecoding(Texture::Decoding::AtLoad);
    Files::instance().reset();
}

TEST_F(Drawing, DrawNodeShapesAndMoreOfThemThanOneCallHolds)
{
    DrawNode* shapes = scene().addChild(DrawNode::create());
    // More points than one batch takes, which is why the shapes need two draw calls.
    for (int index = 0; index < 9000; ++index)
        shapes->drawPoint({10, 50}, 2, {1, 0, 0});
    shapes->drawCircle({70, 50}, 25, 20, {0, 1, 0});
    shapes->drawPolygon(std::array<Vec2, 3>{{{120, 40}, {200, 40}, {120, 60}}});
    // The circle reaches from 45 to 95 and covers samples 50, 70 and 90. The triangle's slanted
    // side crosses y = 50 at x = 160, so 130 and 150 are white.
    EXPECT_EQ(row(), "r.ggg.ww..");
    // Twenty above its centre the circle is only sqrt(625 - 400) = 15 wide to each side, which
    // leaves the sample at 70.
    EXPECT_EQ(row(70), "...g......");
    EXPECT_EQ(director.getDrawStats().drawCalls, 2);
}

TEST_F(Drawing, RectangleClipsNestAndFollowAScalingParent)
{
    Node* parent = place(Node::create(), {20, 0});
    parent->setScale(2);
    // With the parent at x = 20 and scale 2, the outer clip covers x from 20 to 120 and y up to
    // 80. The inner one starts at 20 + 60 = 80 and is cut at 120 by the outer, hence two red
    // samples.
    Node* outer = parent->addChild(RectClipNode::create({0, 0, 50, 40}));
    outer->addChild(RectClipNode::create({30, 0, 100, 100}))->addChild(flood({1, 0, 0}));
    outer->addChild(flood(), -1);
    // Drawn after the clips and outside both, so it shows only if clipping has ended with its
    // node.
    scene().addChild(box({180, 0}, {200, 60}, {0, 1, 0}));

    EXPECT_EQ(row(), ".wwwrr...g");
    EXPECT_EQ(row(81), "..........");
}

TEST_F(Drawing, StencilsNestInEveryCombination)
{
    auto* outer = scene().addChild(StencilClipNode::create(box({40, 0}, {120, 100})));
    outer->addChild(flood());
    auto* inner = outer->addChild(StencilClipNode::create(box({80, 0}, {160, 100})));
    inner->addChild(flood({1, 0, 0}));
    // A later stencil must find no trace of the earlier ones.
    scene().addChild(StencilClipNode::create(box({0, 0}, {20, 100})))->addChild(flood({0, 1, 0}));

    // The outer stencil covers 40 to 120 and the inner 80 to 160. White fills what the outer lets
    // through and red what both do. With the inner inverted, red takes 40 to 80 and white keeps 80
    // to 120. The green strip must look the same each time.
    const std::tuple<bool, bool, const char*> cases[] = {{false, false, "g.wwrr...."},
                                                         {false, true, "g.rrww...."},
                                                         {true, false, "gw....rrww"},
                                                         {true, true, "gr....wwrr"}};
    for (const auto& [outerInverted, innerInverted, expected] : cases) {
        outer->setInverted(outerInverted);
        inner->setInverted(innerInverted);
        EXPECT_EQ(row(), expected);
    }
}

TEST_F(Drawing, ASpriteStencilCountsWholeUnlessItHasAThreshold)
{
    auto* clip =
        place(StencilClipNode::create(Sprite::create(Texture::create(picture({"g..g"}, 20)))), {100, 50});
    clip->addChild(flood());
    // The picture spans 60 to 140. Without a threshold its transparent middle counts too; with
    // one, only the two green ends at 70 and 130 remain.
    EXPECT_EQ(row(), "...wwww...");
    clip->setAlphaThreshold(0.01F);
    EXPECT_EQ(row(), "...w..w...");
}

TEST_F(Drawing, ARenderTextureIsUprightOnScreenAndWhenReadBack)
{
    RenderTexture* canvas = place(RenderTexture::create(20, 20, 2), {50, 50});
    // Never joins the scene; paint() draws it straight onto the canvas, cut to y from 5 to 20 by
    // the rectangle and to x below 10 by the stencil.
    Node* window = RectClipNode::create({0, 5, 20, 15});
    Sprite* sprite = window->addChild(StencilClipNode::create(box({0, 0}, {10, 20})))
                         ->addChild(Sprite::create(quadrants()));
    sprite->setAnchor(anchor::BottomLeft);
    canvas->clear({0, 255, 0, 128});
    canvas->paint(*window);

    const Image image = canvas->toImage();
    // The canvas has two pixels per point, so pixel (4, 4) from the top is about point (2, 18),
    // inside both clips. Pixel (4, 36) is near y = 2, below the rectangle, and keeps the clear
    // colour with its straight alpha.
    EXPECT_THAT(image.pixel(4, 4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(image.pixel(4, 36), testing::ElementsAre(0, 255, 0, 128));
    EXPECT_TRUE(shows({45, 55}, Red));
    EXPECT_TRUE(shows({45, 47}, Blue));
    EXPECT_TRUE(shows({55, 55}, {0, 128, 0}));
}

TEST_F(Drawing, ARenderTextureIsAsLargeAsItsCanvasInPointsAndCentredOnItsPosition)
{
    RenderTexture* canvas = place(RenderTexture::create(30, 20, 2), {50, 50});
    EXPECT_EQ(canvas->getContentSize(), Size(30, 20));
    const Rect box = canvas->getBoundingBox();
    // Half the size is taken off the position: 50 - 15 = 35 and 50 - 10 = 40. Sizes are in points,
    // although the canvas holds 60 by 40 pixels.
    EXPECT_EQ(Vec2(box.x, box.y), Vec2(35, 40));
    EXPECT_EQ(Size(box.width, box.height), Size(30, 20));

    canvas->clear({255, 0, 0, 255});
    EXPECT_TRUE(shows({36, 41}, Red));
    EXPECT_TRUE(shows({64, 59}, Red));
    EXPECT_FALSE(shows({33, 50}, Red));
    EXPECT_FALSE(shows({50, 62}, Red));
}

/// A table with the one frame "gem.png", at two pixels per point.
std::string sheetTable(const std::array<int, 8>& values)
{
    // The values are matched to these keys by position, so both must keep the same order.
    const std::array keys{"x", "y", "width", "height", "left", "top", "sourceWidth", "sourceHeight"};
    std::string entry;
    for (std::size_t index = 0; index < keys.size(); ++index)
        entry += std::string("<key>") + keys[index] + "</key> <integer>" + std::to_string(values[index]) +
                 "</integer>\n";
    return "<?xml version='1.0'?><!DOCTYPE "
           "plist><plist><dict><key>frames</key><dict><key>gem.png</key><dict>" +
           entry +
           "</dict></dict><key>metadata</key><dict><key>density</key><integer>2</integer></dict></dict></"
           "plist>";
}

TEST_F(Drawing, ATrimmedFrameKeepsItsSizeAndPlaceAlsoAfterItsSheetIsReplaced)
{
    // The 40 pixel cell at (40, 0) stands 80 pixels from the left in a picture of 160 by 120. At
    // density 2 that is a sprite of 80 by 60 points, with visible content only from 40 to 60
    // across and in its top 20.
    const std::string table = sheetTable({40, 0, 40, 40, 80, 0, 160, 120});
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.addSheet(table, *Texture::create(picture({"wr", "ww"}, 40)));
    const Sprite* old = place(Sprite::createFromFrame("gem.png"), {40, 30});
    EXPECT_EQ(old->getContentSize(), (Size{80, 60}));

    // Takes the name out of the cache, yet the old sprite keeps its frame and stays red while the
    // new one is green.
    frames.removeSheet(table);
    EXPECT_THAT([] { Sprite::createFromFrame("gem.png"); }, FailsWith("gem.png"));
    frames.addSheet(table, *Texture::create(picture({"wg", "ww"}, 40)));
    place(Sprite::createFromFrame("gem.png"), {120, 30});
    // Parts are given in points of the untrimmed picture, from its top left. This one starts at
    // 20, so the content lies 20 to 40 inside it and shows at x from 180 to 200.
    place(Sprite::create(old->getFrame().part({20, 0, 40, 40})), {180, 40});
    director.purgeCaches();

    EXPECT_EQ(frames.find("gem.png"), nullptr);
    // Taken after the purge: the name is gone, but sprites already made still draw.
    EXPECT_EQ(row(), "..r...g..r");
    EXPECT_EQ(row(35), "..........");
}

TEST_F(Drawing, AMalformedTableIsRefused)
{
    const std::pair<std::string, const char*> cases[] = {
        {"<plist><dict>", "malformed"},
        {"<html/>", "no property list"},
        {"<plist><dict><key>frames</key><dict/></dict></plist>", "metadata is missing"},
        {"<plist><dict><key>metadata</key></dict></plist>", "metadata has no value"},
        {sheetTable({0, 0, -1, 1, 0, 0, 1, 1}), "width is not"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { SpriteFrameCache::instance().addSheet(bad.first, *quadrants()); },
                    FailsWith(bad.second));
}

class DrawingInAnOddWindow : public Drawing {
protected:
    DrawingInAnOddWindow() : Drawing({333, 301}) {}
};

TEST_F(DrawingInAnOddWindow, TheWorldIsCentredBetweenBlackBars)
{
    // The world is scaled by 333 / 200 = 1.665 and fills 166.5 of 301 pixels in height. The clip
    // reaches above and below the world, so it would spill into the bars of about 67 pixels if
    // they were not kept black.
    scene().addChild(RectClipNode::create({-100, -100, 200, 400}))->addChild(flood());
    EXPECT_EQ(row(1), "wwwww.....");
    EXPECT_EQ(row(99), "wwwww.....");
    EXPECT_EQ(row(-2), "..........");
    EXPECT_EQ(row(102), "..........");
    EXPECT_LT(director.toWorld({333, 150.5F}).dist({200, 50}), 0.1);
}

TEST_F(DrawingInAnOddWindow, TranslucentTilesNeitherGapNorOverlap)
{
    // As in a sheet, the tile's edge pixels are repeated around it.
    const Ref<Texture> sheet = Texture::create(picture({".....", ".www.", ".www.", ".www.", "....."}, 7));
    Node* board = place(Node::create(), {-3.3F, -1.7F});
    for (int index = 0; index < 40 * 20; ++index) {
        // The white area covers pixels 7 to 28 and the tile 9 to 26, so two pixels of the same
        // white surround it and filtering at its edge picks up no transparency.
        Sprite* tile = board->addChild(Sprite::create(sheet, {9, 9, 17, 17}));
        tile->setPosition(Vec2(index % 40, index / 40) * 17);
        tile->setOpacity(128);
    }

    for (const float scale : {0.37F, 0.5F, 1.F, 1.13F}) {
        board->setScale(scale);
        const Image frame = director.capture();
        int flaws = 0;
        // Rows 70 to 229 stay clear of the bars. One layer of half opaque white gives 128; a gap
        // would be darker, and two layers would reach about 192.
        for (int index = 0; index < 333 * 160; ++index)
            flaws += frame.pixel(index % 333, 70 + index / 333)[0] != 128;
        EXPECT_EQ(flaws, 0) << "at scale " << scale;
    }
}

} // namespace

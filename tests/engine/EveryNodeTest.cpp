/*
 * Lays out exhibits, one per kind of node or way of drawing, in a grid, and checks that each
 * contributes to the picture. Each builder fills an empty cell node around its own origin, and the
 * table Exhibits pairs it with a caption. The test places the cells, lets the animations run, and
 * captures the screen once as a reference. It then hides one cell at a time and expects a
 * different capture.
 */
#include "engine/actions/Actions.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/images/Image.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/RectClipNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/StencilClipNode.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "foundation/geometry/PolarPoint.h"
#include "foundation/geometry/random.h"
#include "support/EngineFixture.h"

#include <numbers>

// One scene with every kind of node. Set QUANTIVER_SCREENSHOTS to a folder to look at it.

namespace engine {
namespace {

constexpr Rgb Space{23, 18, 77};
constexpr Rgb Mint{79, 240, 196};
constexpr Rgb Amber{255, 197, 61};
constexpr Size Cell{266, 250};
constexpr int Columns = 5;

template <class T>
T* place(Node& parent, T* child, Vec2 position = {})
{
    // The child comes back from addChild with its own type, so a call can go on to set scale,
    // colour or alignment.
    child->setPosition(position);
    return parent.addChild(child);
}

Label* text(const std::string& words, float size)
{
    return Label::createWithSystemFont(words, "Arial", size);
}

/// A soft-edged disc with a notch at the top, red to the right and green downwards, so that a flip shows.
SpriteFrame disc()
{
    constexpr int Radius = 64;
    Image image(2 * Radius, 2 * Radius);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const bool inNotch = y < 30 && std::abs(x - Radius) < 8;
            // The distance inside a rim 63 pixels from the centre. Times 128 it makes the soft
            // edge: on the rim alpha is 0, one pixel inside it is 128, and from two pixels inward
            // it is capped at Opaque.
            const float depth = Radius - 1 - libp::Point(x, y).dist({Radius, Radius});
            const int alpha = inNotch ? 0 : std::clamp(static_cast<int>(depth * 128), 0, Opaque);
            std::ranges::copy(std::array{2 * x, 2 * y, 255, alpha}, image.pixel(x, y).begin());
        }
    }
    return SpriteFrame::of(Texture::create(image));
}

void addStripes(Node& parent)
{
    // Nine stripes, each 18 high and 18 apart, so they touch without gaps. For odd negative
    // numbers the remainder is -1, which also counts as true, so the colours alternate throughout.
    for (int stripe = -4; stripe <= 4; ++stripe)
        place(parent, Sprite::createRectangle({180, 18}, stripe % 2 ? Mint : Amber), {0, 18.F * stripe});
}

void sprites(Node& cell)
{
    place(cell, Sprite::create(disc()), {-50, 10});
    Sprite* turned = place(cell, Sprite::create(disc()), {65, -30});
    // A negative x scale mirrors the disc; together with the rotation it shows whether the two are
    // applied in the right order.
    turned->setScale(-0.7F, 0.7F);
    turned->setRotation(45);
}

void blending(Node& cell)
{
    float x = -50;
    for (const Rgb color : {colors::Red, colors::Green, colors::Blue}) {
        // The rectangles are 80 wide but only 50 apart, so neighbours overlap by 30 and the
        // blending shows. x / 5 shifts them by -10, 0 and 10 in height.
        place(cell, Sprite::createRectangle({80, 60}, color, 160), {x, 45 + x / 5});
        place(cell, Sprite::createRectangle({80, 60}, color), {x, -45 + x / 5})->setBlend(Blend::Additive);
        x += 50;
    }
}

void shapes(Node& cell)
{
    DrawNode* node = cell.addChild(DrawNode::create());
    node->drawRectangle({-100, 10}, {-10, 80}, {1, 0.3F, 0.4F, 1});
    node->drawPolygon(std::array<Vec2, 3>{{{10, 10}, {100, 10}, {55, 80}}}, {1, 0.8F, 0.2F, 1});
    node->drawCircle({-50, -35}, 55, 20, {1, 1, 1, 0.5F});
    node->drawPoint({55, -40}, 16);
}

void canvas(Node& cell)
{
    RenderTexture* target = cell.addChild(RenderTexture::create(180, 160));
    target->clear({52, 80, 196, 255});
    // This node is not added to the cell. What shows is the image painted into the target by the
    // single call to paint.
    Node* picture = Node::create();
    place(*picture, Sprite::create(disc()), {130, 80});
    place(*picture, text("top", 28), {35, 135});
    target->paint(*picture);
}

void rectClip(Node& cell)
{
    cell.addChild(RectClipNode::create({-50, -30, 130, 110}))->addChild(Sprite::create(disc()));
}

void stencilClip(Node& cell)
{
    StencilClipNode* clip = cell.addChild(StencilClipNode::create(Sprite::create(disc())));
    // The stencil's alpha decides where the stripes show, so the notch and the faint outer part of
    // the rim stay empty.
    clip->setAlphaThreshold(0.5F);
    addStripes(*clip);
}

void invertedClip(Node& cell)
{
    DrawNode* hole = DrawNode::create();
    hole->drawCircle({}, 60, 6);
    StencilClipNode* clip = cell.addChild(StencilClipNode::create(hole));
    // Inverted, the drawn shape is a hole: the stripes show around it and not inside.
    clip->setInverted(true);
    addStripes(*clip);
}

void timers(Node& cell)
{
    place(cell, ProgressTimer::create(disc(), 30), {-110, 20});
    place(cell, ProgressTimer::create(disc(), 80), {45, 0});
}

void streak(Node& cell)
{
    auto* trail = place(cell, MotionStreak::create({.fadeSeconds = 0.5F, .width = 10}), {40, 0});
    trail->run(repeatForever(call([angle = 0.F](Node& head) mutable {
        // The angle is kept inside the mutable lambda from call to call. Each call turns it by one
        // frame's share of a circle that takes 0.7 s, so a tail that fades in 0.5 s covers about
        // five sevenths of the way round.
        angle -= 2 * std::numbers::pi_v<float> * Director::FrameSeconds / 0.7F;
        head.setPosition(libp::PolarPoint(40, angle).toFloatPoint());
    })));
}

void particles(Node& cell)
{
    cell.addChild(ParticleSystem::create(disc(), {.count = 15,
                                                  .life = {1.2F},
                                                  .speed = {220, 60},
                                                  .radialAcceleration = {-400},
                                                  .tangentialAcceleration = {-80},
                                                  .size = {34, 12},
                                                  .startColorVariance = {0, 0.75F, 0.75F, 0},
                                                  .startSpin = {40, 40}}));
}

void sizes(Node& cell)
{
    place(cell, text("Wavy 48", 48), {0, 55})->setShadow({69, 201, 245, 255}, {3, -3});
    place(cell, text("Eat every gem, 24", 24), {0, 0})->setColor(Amber);
    place(cell, text("Tap a bridge to turn it, at 16", 16), {0, -35});
    // Drawn at 48 and shrunk to 0.4 this is about 19 high, to compare with text laid out at a
    // small size.
    place(cell, text("48 points at 0.4, illicit", 48), {0, -65})->setScale(0.4F);
}

void scripts(Node& cell)
{
    // The text ends in a lone byte 0xFF, which is not valid UTF-8; it must not stop the rest from
    // being drawn.
    place(cell,
          text("Größe, déjà, ¿niño?\nЗолото и рубины\nゴールドと宝石\n골드와 루비 ₩1,200\n金币和红宝石 \xFF",
               24));
}

void regionalForms(Node& cell)
{
    float y = 55;
    for (const std::string language : {"ja", "ko", "zh-cn"}) {
        // The language belongs to the shared font library and must be set before the label is
        // made, as the same characters have regional shapes. The last one, "zh-cn", stays set for
        // the exhibits that follow.
        FontLibrary::instance().setLanguage(language);
        place(cell, text("直骨角。" + language, 34), {0, y});
        y -= 55;
    }
}

void alignments(Node& cell)
{
    float y = 60;
    for (const auto alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        place(cell, text("A long first line\nand more", 20), {0, y})->setAlignment(alignment);
        y -= 60;
    }
}

void turnedText(Node& cell)
{
    Label* label = place(cell, text("Turned", 48));
    label->setShadow({0, 0, 0, 200}, {3, -3});
    label->setColor(Mint);
    label->setRotation(-25);
}

struct Exhibit {
    const char* caption;
    void (*build)(Node& cell);
};

// The order fixes each exhibit's place in the grid: fifteen entries fill three rows of five
// columns. The test uses the same index for cells and captions.
constexpr Exhibit Exhibits[] = {
    {"sprites", sprites},
    {"normal and additive", blending},
    {"draw node", shapes},
    {"render texture", canvas},
    {"rectangle clip", rectClip},
    {"sprite stencil", stencilClip},
    {"inverted stencil", invertedClip},
    {"progress timers", timers},
    {"motion streak", streak},
    {"particles", particles},
    {"text sizes", sizes},
    {"scripts", scripts},
    {"regional forms", regionalForms},
    {"alignment", alignments},
    {"turned text", turnedText},
};

using EveryNode = EngineFixture;

TEST_F(EveryNode, DrawsSomethingBesideAllTheOthers)
{
    // A fixed seed makes the particles alike in each run.
    libp::seed_random(1);
    place(scene(), Sprite::createRectangle(DesignSize, Space), DesignSize.center());
    Layer* layer = scene().addChild(Layer::create());
    std::vector<Node*> cells;
    for (const Exhibit& exhibit : Exhibits) {
        const auto [row, column] = std::div(static_cast<int>(cells.size()), Columns);
        // The cell with index 7 is in row 1 and column 2, so its centre is at x = 266 * 2.5 = 665
        // and 250 * 1.45 = 362.5 below the top.
        const Vec2 center{Cell.width * (column + 0.5F), DesignSize.height - Cell.height * (row + 0.45F)};
        // The caption hangs on the layer and not in the cell. It stays visible when the cell is
        // hidden, so it cannot be what makes the captures differ.
        place(*layer, text(exhibit.caption, 18), center - Vec2{0, 112})->setOpacity(170);
        cells.push_back(place(*layer, Node::create(), center));
        exhibit.build(*cells.back());
    }
    // The streak and the particles need some frames before there is anything of them to see.
    step(36);
    saveScreenshot("every-node");

    const Image complete = director.capture();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->setVisible(false);
        EXPECT_FALSE(director.capture() == complete) << Exhibits[index].caption;
        cells[index]->setVisible(true);
    }
    // No step is taken between the captures, so the animations stand still. With all cells shown
    // again the picture must equal the first, which proves that the differences came from hiding.
    EXPECT_TRUE(director.capture() == complete);
}

} // namespace
} // namespace engine

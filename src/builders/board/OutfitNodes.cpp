/*
 * Makes the costumes that the runner wears and swaps them on a portrait. `createOutfitNode`
 * chooses a builder by outfit number, and outfits without a builder of their own share one that
 * derives the frame names from the number. The costumes animate themselves in loops, several of
 * which turn a ratio into visibility, size, place or opacity. `dress` hangs a costume under the
 * `Costume` tag and `showAshes` finds it again by that tag, so a portrait has to be dressed first.
 */
#include "builders/board/OutfitNodes.h"

#include "builders/effects/Effects.h"
#include "builders/effects/Motion.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RenderTexture.h"
#include "foundation/text/make_str.h"
#include "game/rules/OutfitData.h"
#include "services/libgx/nodes.h"
#include "ui/Layout.h"

#include <array>

using namespace engine;
using namespace motion;

namespace {

constexpr long long FlickerMs = 2000;
constexpr long long PulseMs = 1500;

/// Which effect frame a costume shows from a ratio of its period on.
struct FlickerStep {
    static constexpr int Neither = -1;
    float from;
    int frame;
};

// Must stay in rising order, as the last step reached wins: 0.72 shows frame 0, 0.77 frame 1 and
// 0.82 neither. Nothing extra shows for the first 1.4 of the 2 seconds.
constexpr std::array Flicker{
    FlickerStep{0.7F, 0},  FlickerStep{0.75F, 1}, FlickerStep{0.8F, FlickerStep::Neither},
    FlickerStep{0.85F, 0}, FlickerStep{0.9F, 1},  FlickerStep{0.95F, FlickerStep::Neither},
};

int flickerFrameAt(float ratio)
{
    int frame = FlickerStep::Neither;
    for (const FlickerStep& step : Flicker)
        if (ratio >= step.from)
            frame = step.frame;
    return frame;
}

Node* createOutfitNodeGeneric(const std::string& key)
{
    Node* outfit = Node::create();
    addSprite(*outfit, libp::make_str("char_outfit%0.png", key));
    for (const int frame : {0, 1}) {
        Sprite* effect =
            addSprite(*outfit, libp::make_str("char_outfit%0_ex%1.png", key, frame), centered().layered(1));
        effect->setVisible(false);
        // Both loops start at 0 with the same period and read the same table, so the two effects
        // take turns.
        loopMotion(outfit, 0, FlickerMs,
                   [effect, frame](float ratio) { effect->setVisible(flickerFrameAt(ratio) == frame); });
    }
    return outfit;
}

/// The robot, whose eyes glow.
Node* createOutfitNode11()
{
    Sprite* costume = createSprite("char_outfit11.png");
    Sprite* leftEye = addSprite(*costume, "char_outfit11_ex0.png", centered(-16, -13));
    Sprite* rightEye = addSprite(*costume, "char_outfit11_ex0.png", centered(17, -13));
    // Mirrors the picture, so that one frame serves both eyes.
    rightEye->setScaleX(-1);
    for (Sprite* eye : {leftEye, rightEye})
        AniBuilder::playAnimationBlink(eye, 0, PulseMs);
    return costume;
}

/// The flame lights up, swells, and is thrown off. `side` is 1 for the one that flies to the right, else -1.
void poseFlame(Node* flame, float side, float ratio)
{
    constexpr float Lit = 0.5F;
    constexpr float Thrown = 0.6F;
    constexpr Vec2 Swollen{1.4F, 1.2F};
    if (ratio == Lit)
        return;

    // A `side` of -1 mirrors the flame through its x scale. At the end the width is 1 / 1.4, about
    // 0.71.
    flame->setScale(side * follow(ratio, 1, {{Lit, 1}, {Thrown, Swollen.x}, {1, 1 / Swollen.x}}),
                    follow(ratio, 1, {{Lit, 1}, {Thrown, Swollen.y}, {1, 1 / Swollen.y}}));
    // While it swells, only its size changes: it keeps the light and the place that it had.
    if (ratio > Lit && ratio < Thrown)
        return;

    // A thrown flame shrinks towards its far corner, so that corner becomes its anchor.
    const bool thrown = ratio >= Thrown;
    // The throw runs from {88, 40.4} at 0.6 to {158, 80.4} at 1, with x negated on the left, but
    // the opacity below reaches 0 at 0.8, so the last part of the flight is unseen.
    const Vec2 spot = thrown ? between({88, 40.4F}, {158, 80.4F}, within(ratio, Thrown, 1)) : Vec2{-24, -52};
    flame->setAnchor(thrown ? anchor::TopRight : anchor::BottomLeft);
    flame->setPosition(side * spot.x, spot.y);
    flame->setOpacity(opacity(follow(ratio, 0, {{Lit, Opaque}, {Thrown, Opaque}, {0.8F, 0, EaseOut}})));
}

Node* createOutfitNode12a()
{
    return createOutfitNodeGeneric("12a");
}

Node* createOutfitNode12b()
{
    Node* phoenix = Node::create();
    addSprite(*phoenix, "char_outfit12b.png");
    for (const float side : {-1.F, 1.F}) {
        Sprite* flame = addSprite(*phoenix, "char_outfit12b_ex0.png");
        // Sets the anchor, the place and an opacity of 0 before the loop's first call, so the
        // flame does not start out at full strength in the middle.
        poseFlame(flame, side, 0);
        loopMotion(flame, 0, PulseMs, [flame, side](float ratio) { poseFlame(flame, side, ratio); });
    }
    addSprite(*phoenix, "char_outfit12b_ex1.png");
    return phoenix;
}

Node* createOutfitNode12()
{
    Node* outfit = Node::create();
    outfit->addChild(createOutfitNode12a(), 0, outfit_node::AshesForm)->setVisible(false);
    outfit->addChild(createOutfitNode12b(), 0, outfit_node::PhoenixForm);
    return outfit;
}

} // namespace

void outfit_node::dress(Node& portrait, int outfit)
{
    portrait.removeChildByTag(Costume);
    // The test also keeps the null that `createOutfitNode` returns for the starter from reaching
    // `place`.
    if (outfit > Outfit::Starter)
        place(portrait, NodeBuilder::createOutfitNode(outfit), centered().tagged(Costume));
}

void outfit_node::showAshes(Node& portrait, bool ashes)
{
    const Node* costume = portrait.getChildByTag(Costume);
    // Outfit 12 alone gives a child this tag, and it adds both forms together, so past this test
    // both lookups below find a node.
    if (!costume || !costume->getChildByTag(PhoenixForm))
        return;
    costume->getChildByTag(AshesForm)->setVisible(ashes);
    costume->getChildByTag(PhoenixForm)->setVisible(!ashes);
}

Node* NodeBuilder::createOutfitNode(int outfit)
{
    switch (outfit) {
    case Outfit::Starter: return nullptr;
    case Outfit::Veteran: return createOutfitNode11();
    case Outfit::Legend: return createOutfitNode12();
    default: return createOutfitNodeGeneric(std::to_string(outfit));
    }
}

Sprite* NodeBuilder::createMergedPortrait(int outfit)
{
    Sprite* portrait = createSprite("char_player0_def_merged.png");
    outfit_node::dress(*portrait, outfit);
    return portrait;
}

Sprite* NodeBuilder::createDynamicSpriteTest()
{
    constexpr int Side = 100;
    DrawNode* ramp = DrawNode::create();
    for (int column = 0; column < Side; ++column) {
        for (int row = 0; row < Side; ++row) {
            const Vec2 pixel{static_cast<float>(column), static_cast<float>(row)};
            // The half point aims at the middle of the pixel. Red grows with the column and blue
            // with the row: column 50, row 25 gives 0.5 and 0.25, with green full.
            ramp->drawPoint(pixel + Vec2{0.5F, 0.5F}, 1, {pixel.x / Side, 1, pixel.y / Side, 1});
        }
    }
    RenderTexture* canvas = RenderTexture::create(Side, Side);
    canvas->paint(*ramp);
    return libgx::makeCloneSprite(canvas->getSprite());
}

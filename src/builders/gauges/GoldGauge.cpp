/*
 * Builds a gold bar with a number over it and an animated icon in one of two looks. The current
 * and maximum amounts live in the panel's extra data, and the GetValues function hands out their
 * address, so values() gives a reference into the gauge itself. Both show() overloads end up
 * writing there and then sending Redraw, which rebuilds the label and slides the bar from the
 * stored pair. The icons run on their own; the second look also takes ShowPile and Bump.
 */
#include "builders/gauges/GoldGauge.h"

#include "builders/dialogs/TextNodes.h"
#include "builders/effects/Motion.h"
#include "builders/gauges/BarParts.h"
#include "engine/actions/Actions.h"
#include "foundation/text/make_str.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"

#include <cmath>

using namespace engine;
using namespace gold_gauge;

namespace {

constexpr Size GaugeSize{434, 104};
constexpr float BarWidth = 384;
constexpr long long ShineMs = 2000;
constexpr float GemRadius = 18;
constexpr float GemShineReach = 100;

/// A streak of light that sweeps down from `reach` above the origin to as far below it, over and over. It
/// waits for its first frame at 100 above the origin.
Panel* createShine(const std::string& frame, float reach)
{
    Sprite* shine = createSprite(frame);
    shine->setPositionY(GemShineReach);
    loopMotion(shine, 0, ShineMs,
               [shine, reach](float ratio) { shine->setPositionY(libp::intpol(reach, -reach, ratio)); });
    return holdInPanel(shine);
}

/// The sparkle goes with the shine, along the gem's upper right edge and down its right side.
void poseSparkle(Node* sparkle, float ratio)
{
    constexpr float Tip = 20;
    constexpr float Shoulder = 10;
    // The sparkle is in view while y falls from 20 to -10, at ratios from about 0.455 to 0.605, or
    // some 300 ms of each 2000 ms sweep.
    const float y = libp::intpol(GemShineReach, -GemShineReach, ratio) + 11;
    const bool shown = y <= Tip && y >= -Shoulder;
    sparkle->setVisible(shown);
    if (!shown)
        return;
    sparkle->setRotation(ratio * 360 * 5);
    // From the gem's top corner at (0, 18), x grows to 18 while the height drops to 10; then the
    // sparkle goes straight down at x 18, so the two parts meet.
    if (y > Shoulder)
        sparkle->setPosition(std::trunc(libp::intpol(0, GemRadius, (Tip - y) * 0.1F)),
                             Shoulder + (y - Shoulder) * 0.8F);
    else
        sparkle->setPosition(GemRadius, y);
}

ClippingView* clipToGem(Panel* content)
{
    constexpr int Corners = 6;
    std::array<Vec2, Corners> hexagon;
    // The first corner points straight up and the others follow at steps of 60 degrees.
    for (int i = 0; i < Corners; ++i)
        hexagon[i] = motion::polar(GemRadius, motion::Pi / 2 + motion::Pi / 3 * static_cast<float>(i));
    return ClippingView::create(content, hexagon.data(), Corners);
}

void createGoldGaugeIconLocal(Node& holder)
{
    for (const char* layer : {"lobby_bar_gem_a0.png", "lobby_bar_gem_a1.png", "lobby_bar_gem_a2.png"})
        addSprite(holder, layer);
    holder.addChild(clipToGem(createShine("lobby_bar_gem_p0.png", GemShineReach)), 1);

    Sprite* sparkle = addSprite(holder, "lobby_bar_gem_p1.png", at(0, GemShineReach));
    // Hidden until poseSparkle first runs, as it stands far above the gem.
    sparkle->setVisible(false);
    loopMotion(sparkle, 0, ShineMs, [sparkle](float ratio) { poseSparkle(sparkle, ratio); });
}

void addSpinningOverlay(Panel& gauge, const Place& icon)
{
    addSprite(gauge, "lobby_bar_gem_ani0.png", icon.anchored({0.5F, 0.495F}).scaled(0.96F).layered(1))
        ->run(repeatForever(rotateBy(1, 270)));
}

/// The step runs on the icon holder, while the box is what squashes and stretches.
void bump(Node* holder, Node* box)
{
    animate(holder, 500, [box](float ratio, bool last) {
        // Taller for the first 250 ms and flatter after that; the last step puts the scale back to
        // 1, or the box would stay at 0.9.
        const float stretch = ratio < 0.5F ? 1.1F : 0.9F;
        box->setScaleY(last ? 1 : stretch);
    });
}

void createGoldGaugeIconInvade(Node& holder, Panel& gauge)
{
    addSprite(holder, "lobby_bar_gems_b0.png")->setVisible(false);
    Sprite* box = addSprite(holder, "lobby_bar_box.png");

    std::array<Sprite*, 3> piles{};
    for (int i = 0; i < std::ssize(piles); ++i)
        piles[i] = addSprite(*box, libp::make_str("lobby_bar_gems_a%0.png", i), centered().layered(1));
    // The streak hangs under the last pile, with a clone of that pile as its mask.
    place(*piles.back(), ClippingView::create(createShine("lobby_bar_gems_c0.png", 200),
                                              libgx::makeCloneSprite(piles.back())));

    addCommand(gauge, ShowPile, [piles](int shown) {
        for (int i = 0; i < std::ssize(piles); ++i)
            piles[i]->setVisible(i == shown);
    });
    // Takes the holder's address, since the command outlives this call and a plain copy capture
    // would copy the node.
    addCommand(gauge, Bump, [holder = &holder, box] { bump(holder, box); });
}

} // namespace

Values& gold_gauge::values(InteractiveNode& gauge)
{
    return *static_cast<Values*>(gauge.invokeFunc(GetValues));
}

void gold_gauge::show(InteractiveNode& gauge, int current)
{
    show(gauge, current, values(gauge)[Maximum]);
}

void gold_gauge::show(InteractiveNode& gauge, int current, int maximum)
{
    // Stored first, because Redraw reads the pair back from the gauge.
    values(gauge) = {current, maximum};
    sendCommand(gauge, Redraw);
}

Panel* NodeBuilder::createGoldGauge(int maximum, int current, bool local)
{
    Panel* gauge = Panel::create(GaugeSize);
    gauge->setExtra(Values{current, maximum});
    addSprite(*gauge, local ? "lobby_bar_gem_back.png" : "lobby_bar_gem_back_alt.png", centered(-6, 0));
    ClippingView* bar = place(*gauge, createBar("lobby_bar_gem_front.png"), centered(32, 1));

    if (local) {
        const Place icon = at(49, 52);
        addSpinningOverlay(*gauge, icon);
        createGoldGaugeIconLocal(*addGroup(*gauge, icon));
    } else {
        createGoldGaugeIconInvade(*addGroup(*gauge, at(44, 52)), *gauge);
    }

    Node* text = addGroup(*gauge, centered(30, 0));
    addControl(*gauge, GaugeButton, *gauge, Button::create(GaugeSize));

    gauge->addFunc(GetValues, [](InteractiveNode* self, void*) { return &self->getExtra<Values>(); });
    // Each redraw takes the old label away and builds the new one.
    addCommand(*gauge, Redraw, [gauge, bar, text] {
        const Values& gold = values(*gauge);
        replaceChild(
            *text, DisplayTag::Value,
            NodeBuilder::buildTextNode(FontId::Digits, libp::make_str("%0/%1", gold[Current], gold[Maximum])),
            centered().scaled(0.5F));
        fillBar(*bar, BarWidth, gold[Current], gold[Maximum]);
    });
    // Sent last, as it needs the extra data, GetValues and the Redraw handler in place.
    sendCommand(*gauge, Redraw);
    return gauge;
}

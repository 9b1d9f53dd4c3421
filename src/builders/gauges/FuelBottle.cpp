/*
 * Builds a bottle whose liquid and surface follow one percentage. The Redraw handler turns the
 * percentage into a level from 0 to 1, slides the liquid's window up by it, and moves and scales
 * the surface to match. Both sit in one group between the back and front pictures, so the glass
 * covers them.
 */
#include "builders/gauges/FuelBottle.h"

#include "builders/effects/Motion.h"
#include "builders/gauges/BarParts.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr float LiquidHeight = 90;

/// The surface is as wide as the bottle at its level: it grows up to the belly and shrinks up to the neck.
Vec2 surfaceScale(float level)
{
    constexpr float Belly = 0.4F;
    constexpr float Neck = 0.9F;
    // Both branches give 1 at the belly, so the surface does not jump in size there.
    if (level < Belly) {
        const float eased = libp::intpolu(0, 1, motion::within(level, 0, Belly));
        const float scale = 0.5F * eased + 0.5F * libp::intpolu(0, 1, eased);
        return {scale, scale};
    }
    if (level < Neck) {
        const float eased = libp::intpold(0, 1, motion::within(level, Belly, Neck));
        const float scale = 1 - (0.6F * eased + 0.4F * libp::intpold(0, 1, eased));
        return {scale, scale};
    }
    return {0.1F, 0.2F};
}

} // namespace

Panel* NodeBuilder::createFuelBottle()
{
    Panel* bottle = Panel::create({200, 200});
    addSprite(*bottle, "play_fuel_bottle_back.png");
    Node* contents = addGroup(*bottle);
    ClippingView* liquid = place(*contents, createBar("play_fuel_liquid.png"));
    liquid->setClippingPos({0, -LiquidHeight});
    Sprite* surface = addSprite(*contents, "play_fuel_surface.png");
    surface->setScale(0);
    addSprite(*bottle, "play_fuel_bottle_front.png");

    addCommand(*bottle, fuel_bottle::Redraw, [liquid, surface](int percent) {
        const float level = static_cast<float>(percent) / 100;
        const Vec2 scale = surfaceScale(level);
        // At 50 percent the window is at -45 and the surface at 0, halfway between -45 and 45.
        liquid->setClippingPos({0, libp::intpol(-LiquidHeight, 0, level)});
        surface->setPositionY(libp::intpol(-LiquidHeight / 2, LiquidHeight / 2, level));
        surface->setScale(scale.x, scale.y);
    });
    return bottle;
}

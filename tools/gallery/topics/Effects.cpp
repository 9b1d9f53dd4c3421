/*
 * Films the reward effects, each on an empty node of its own. effect turns a starting function
 * into a picture: the function adds the sprites it needs to the stage and sets the animation off,
 * and the film begins straight after. Seconds and area are chosen per effect in the table at the
 * end, so a change to an effect's length or reach has to be matched there.
 */
#include "builders/dialogs/TextNodes.h"
#include "builders/effects/RewardEffects.h"
#include "builders/gauges/GoldGauge.h"
#include "gallery/Topic.h"
#include "ui/widgets/Panel.h"

namespace {

using engine::Node;
using gallery::Studio;
using namespace AniBuilder;

/// Films what `start` sets off on an empty node in the middle of the screen.
gallery::Picture effect(const char* name, float seconds, engine::Size area, void (*start)(Node* stage))
{
    // start is a plain function pointer, so the table can pass functions and lambdas without
    // captures, but no lambda that captures something.
    return {name, [=](Studio& studio) {
                start(studio.put(Node::create()));
                studio.film({.seconds = seconds, .area = area});
            }};
}

void basics(Node* stage)
{
    // The four sprite effects run side by side, each given 500, which goes with the 0.5 seconds of
    // film in the table.
    playAnimationBlink(addSprite(*stage, "icon_fuel.png", at(-60, 80)), 0, 500);
    playAnimationRotate(addSprite(*stage, "icon_heart.png", at(60, 80)), 0, 500, true);
    playAnimationBubbleAppear(addSprite(*stage, "icon_gold.png", at(-60, 0)), 500);
    playAnimationBubbleDisappear(addSprite(*stage, "icon_gold.png", at(60, 0)), 500);
    // playAnimationPrintText hands a task back through this pointer; nothing here uses it
    // afterwards. The text node starts out empty and is filled by the effect.
    DependentTask* typing = nullptr;
    playAnimationPrintText(addText(*stage, FontId::Small, "", at(0, -80)), u"Quantiver", &typing);
}

void floatingNumbers(Node* stage)
{
    using enum FloatingTextType;
    playAnimationFloatingText(stage, {-190, 30}, -1, Fuel);
    playAnimationFloatingText(stage, {-190, -40}, 250, Gold);
    playAnimationFloatingText(stage, {-190, -110}, -40, Heart);
    playAnimationFloatingText(stage, {10, 30}, 33, TextOnly);
    playAnimationFloatingText(stage, {10, -90}, 5, Ruby);
}

void goldAbsorb(Node* stage)
{
    // The gauge is placed first, because the effect needs the finished panel as well as the stage.
    Panel* gauge = place(*stage, NodeBuilder::createGoldGauge(1000, 900, true), at(0, -130));
    playAnimationGoldAbsorb(stage, gauge, {-170, -130}, {120, 130}, {0, -80}, 900, {});
}

void deadStock(Node* stage)
{
    Node* stock = addGroup(*stage);
    // Six coins, 60 apart, in a group of their own, so that the effect receives the whole stock as
    // one node.
    for (const float x : {-150.F, -90.F, -30.F, 30.F, 90.F, 150.F})
        addSprite(*stock, "icon_gold.png", at(x, -130).scaled(0.5F));
    playAnimationDeadStock(stage, stock, {-150, 130}, {0, -80}, 5);
}

void orbitingSpark(Node* stage)
{
    addSprite(*stage, "icon_gold.png");
    playAnimationRotatingParticle(stage, {0, -2}, 69, 55);
}

// Half of Large is 240 by 190, which leaves room for coins at x 150 and for numbers that start at
// x -190.
constexpr engine::Size Small{240, 240};
constexpr engine::Size Large{480, 380};

const gallery::Topic Effects("effect", {
                                           effect("basics", 0.5F, Small, basics),
                                           effect("floating_numbers", 0.9F, Large, floatingNumbers),
                                           effect("gold_absorb", 1.6F, Large, goldAbsorb),
                                           effect("dead_stock", 0.6F, Large, deadStock),
                                           effect("extra_gold", 1.6F, Large,
                                                  [](Node* stage) {
                                                      playAnimationExtraGold(stage, {0, -110}, 1249);
                                                  }),
                                           effect("firework", 0.58F, Small,
                                                  [](Node* stage) { playAnimationFirework(stage, {}); }),
                                           effect("orbiting_spark", 1.75F, Small, orbitingSpark),
                                       });

} // namespace

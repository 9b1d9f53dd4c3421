/*
 * Shows the gauges at several fill levels on one sheet, and films the ones that move. A gauge is
 * created first and then sent a command with the value to display, except where the value is
 * already an argument of its create function.
 */
#include "builders/gauges/FuelBottle.h"
#include "builders/gauges/GoldGauge.h"
#include "builders/gauges/LifeBar.h"
#include "builders/gauges/SpinCircle.h"
#include "builders/gauges/SupplyBar.h"
#include "builders/gauges/UpgradingCapsule.h"
#include "gallery/Topic.h"
#include "ui/widgets/Panel.h"

namespace {

using gallery::Studio;

void bars(Studio& studio)
{
    float y = 685;
    for (const int percent : {0, 45, 100}) {
        // Integer division makes 1, 2 and 3 stars of 0, 45 and 100 percent, since 45 / 40 is 1 and
        // 100 / 40 is 2. The middle row thus shows 54,000 of 120,000 gold, 400 of 600 with pile 1,
        // 540 of 1200 life and 9 of 20 supply.
        const int stars = 1 + percent / 40;
        studio.put(NodeBuilder::createGoldGauge(120'000, 1200 * percent, true), at(230, y));
        sendCommand(*studio.put(NodeBuilder::createGoldGauge(600, 200 * stars, false), at(680, y)),
                    gold_gauge::ShowPile, stars - 1);
        sendCommand(*studio.put(NodeBuilder::createLifeBar(1200), at(1100, y)), life_bar::Redraw,
                    12 * percent);
        studio.put(NodeBuilder::createSupplyBar(20, percent / 5), at(230, y - 360));
        y -= 115;
    }

    float x = 490;
    for (const int percent : {0, 20, 40, 70, 100}) {
        sendCommand(*studio.put(NodeBuilder::createFuelBottle(), at(x, 290)), fuel_bottle::Redraw, percent);
        sendCommand(*studio.put(NodeBuilder::createUpgradingCapsule(), at(x, 120)),
                    upgrading_capsule::ShowProgress, percent);
        x += 180;
    }
}

void goldShine(Studio& studio)
{
    // The gauges are centred 150 to the right while the filmed area reaches only 90 from the
    // middle, so the film takes in their left ends.
    studio.put(NodeBuilder::createGoldGauge(900, 500, true), centered(150, 55));
    sendCommand(*studio.put(NodeBuilder::createGoldGauge(900, 900, false), centered(150, -55)),
                gold_gauge::ShowPile, 2);
    studio.stepFor(0.8F);
    studio.film({.seconds = 0.45F, .area = {180, 230}});
}

void capsule(Studio& studio)
{
    upgrading_capsule::startCountdown(*studio.put(NodeBuilder::createUpgradingCapsule()), 2000, 0);
    studio.film({.seconds = 1.75F, .area = {240, 200}});
}

const gallery::Topic
    Gauges("gauge", {
                        {"bars", bars},
                        {"gold_shine", goldShine},
                        {"capsule", capsule},
                        {"spin_circle", [](Studio& studio) { studio.put(NodeBuilder::createSpinCircle()); }},
                    });

} // namespace

/*
 * Builds clipped pictures for the gauges and slides the clipping window to show a fill.
 */
#include "builders/gauges/BarParts.h"

#include "foundation/geometry/intpol.h"
#include "ui/Layout.h"

Panel* holdInPanel(engine::Sprite* sprite)
{
    Panel* panel = Panel::create({});
    panel->addChild(sprite);
    return panel;
}

ClippingView* createBar(const std::string& frame)
{
    engine::Sprite* picture = createSprite(frame);
    return ClippingView::create(holdInPanel(picture), picture->getContentSize());
}

void fillBar(ClippingView& bar, float width, long long value, long long maximum)
{
    const float fraction = maximum != 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
    // With a width of 200, a value of 50 out of 200 puts the window at -150.
    bar.setClippingPos({libp::intpol(-width, 0, fraction), 0});
}

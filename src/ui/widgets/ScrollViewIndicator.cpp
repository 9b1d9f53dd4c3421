/*
 * Sizes, places and fades the bar. rebind() decides whether there is a bar and stores the fading
 * update for the orientation in updater, which update() runs on each frame. That leads to
 * fadeOrFollow(), which compares the content's position with the last one seen and either dims the
 * bar or places it anew. bar and updater are null together when the content fits the view.
 */
#include "ui/widgets/ScrollViewIndicator.h"

#include "foundation/geometry/intpol.h"
#include "foundation/numbers/rounding.h"
#include "foundation/time/Clock.h"
#include "services/libgx/nodes.h"

namespace {

constexpr long long FadeMilliseconds = 1000;
constexpr Axis Horizontal{libp::Orientation::Horizontal};
constexpr Axis Vertical{libp::Orientation::Vertical};

} // namespace

ScrollViewIndicator* ScrollViewIndicator::create(ScrollView* view, engine::Rgba colour,
                                                 libp::Orientation orientation, engine::Size size)
{
    auto* indicator = engine::make<ScrollViewIndicator>();
    engine::initOrThrow(*indicator, "ScrollViewIndicator::create() failed to initialize.");
    indicator->scheduleUpdate();
    indicator->setContentSize(size);
    indicator->setAnchor(engine::anchor::Center);
    indicator->view = view;
    indicator->orientation = orientation;
    indicator->colour = colour;
    // Comes last, since it reads the size, view, orientation and colour set above.
    indicator->rebind();
    return indicator;
}

void ScrollViewIndicator::rebind()
{
    if (bar)
        std::exchange(bar, nullptr)->removeFromParent();
    // Cleared before the early return, so that update() does not place a bar that is gone.
    updater = nullptr;
    const Axis axis{orientation};
    const float shown = axis.of(view->getContentSize());
    const float whole = axis.of(view->getContentNode()->getContentSize());
    if (shown >= whole)
        return;

    // The bar takes the visible share of the indicator's length: a view of 300 over content of
    // 1200 gives an indicator of 200 a bar of 50.
    engine::Size size = getContentSize();
    (axis.isHorizontal() ? size.width : size.height) *= shown / whole;
    bar = addChild(libgx::createRectangle(size, colour.rgb(), 0));
    updater = axis.isHorizontal() ? &ScrollViewIndicator::update_horizontal_fade
                                  : &ScrollViewIndicator::update_vertical_fade;
    bar->setOpacity(colour.a);
    // Places the bar when the content moved since it was last seen; otherwise the bar waits, hidden, for the
    // content's first move.
    (this->*updater)();
    last_move_time = libp::now() - FadeMilliseconds;
    bar->setOpacity(0);
}

void ScrollViewIndicator::update(float /*seconds*/)
{
    if (updater)
        (this->*updater)();
}

void ScrollViewIndicator::update_horizontal()
{
    bar->setPosition({barCentre(Horizontal), 0});
}

void ScrollViewIndicator::update_vertical()
{
    bar->setPosition({0, barCentre(Vertical)});
}

void ScrollViewIndicator::update_horizontal_fade()
{
    fadeOrFollow(Horizontal, &ScrollViewIndicator::update_horizontal);
}

void ScrollViewIndicator::update_vertical_fade()
{
    fadeOrFollow(Vertical, &ScrollViewIndicator::update_vertical);
}

void ScrollViewIndicator::fadeOrFollow(Axis axis, void (ScrollViewIndicator::*place)())
{
    const long long now = libp::now();
    if (fequals(last_pos, contentPosition(axis))) {
        // The share of the fade that has passed: after 250 ms of rest it is 0.25.
        const float faded = static_cast<float>(now - last_move_time) / FadeMilliseconds;
        bar->setOpacity(static_cast<int>(libp::intpold(colour.a, 0, faded)) & 0xff);
        return;
    }
    bar->setOpacity(colour.a);
    last_pos = contentPosition(axis);
    last_move_time = now;
    (this->*place)();
}

float ScrollViewIndicator::contentPosition(Axis axis) const
{
    return axis.of(view->getContentNode()->getPosition());
}

float ScrollViewIndicator::barCentre(Axis axis) const
{
    // Negative, as rebind() makes a bar only for content larger than the view. With 300 and 1200
    // it is -900, so content at -450 gives the ratio 0.5 and the middle of the indicator.
    const float range = axis.of(view->getContentSize()) - axis.of(view->getContentNode()->getContentSize());
    const float half = axis.of(bar->getContentCenter());
    return libp::intpol(half, axis.of(getContentSize()) - half, contentPosition(axis) / range);
}

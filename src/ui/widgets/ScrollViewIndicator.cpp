#include "ui/widgets/ScrollViewIndicator.h"

#include "foundation/geometry/intpol.h"
#include "foundation/numbers/rounding.h"
#include "foundation/time/Clock.h"
#include "services/libgx/nodes.h"

namespace {

constexpr long long FadeMilliseconds = 1000;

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
    indicator->axis = {orientation};
    indicator->colour = colour;
    indicator->rebind();
    return indicator;
}

void ScrollViewIndicator::rebind()
{
    if (bar)
        std::exchange(bar, nullptr)->removeFromParent();
    const float shown = axis.of(view->getContentSize());
    const float whole = axis.of(view->getContentNode()->getContentSize());
    if (shown >= whole)
        return;

    engine::Size size = getContentSize();
    (axis.isHorizontal() ? size.width : size.height) *= shown / whole;
    bar = addChild(libgx::createRectangle(size, colour.rgb(), 0));
    last_pos = contentPosition();
    last_move_time = libp::now() - FadeMilliseconds;
    placeBar();
}

void ScrollViewIndicator::update(float /*seconds*/)
{
    if (!bar)
        return;
    const long long now = libp::now();
    if (!fequals(last_pos, contentPosition())) {
        last_pos = contentPosition();
        last_move_time = now;
        placeBar();
    }
    const float faded = static_cast<float>(now - last_move_time) / FadeMilliseconds;
    bar->setOpacity(static_cast<int>(libp::intpold(colour.a, 0, faded)));
}

float ScrollViewIndicator::contentPosition() const
{
    return axis.of(view->getContentNode()->getPosition());
}

void ScrollViewIndicator::placeBar()
{
    const float range = axis.of(view->getContentSize()) - axis.of(view->getContentNode()->getContentSize());
    const float half = axis.of(bar->getContentCenter());
    bar->setPosition(
        axis.at(libp::intpol(half, axis.of(getContentSize()) - half, contentPosition() / range)));
}

/*
 * Poses a node for a given progress of a tween. A slide is prepared by `slide`, which measures the
 * node and the screen once; `apply` then picks the curve by tween type and sets scale or position
 * outright. Since no pose builds on the one before, progress may skip values.
 */
#include "scenes/base/AniParam.h"

#include "engine/app/Director.h"
#include "engine/nodes/Node.h"
#include "foundation/error.h"
#include "foundation/geometry/intpol.h"

using libp::intpold;
using libp::intpolu;

namespace {

constexpr float PopScale = 1.2F;
constexpr float RiseOvershoot = 1.1F;

using Curve = float (*)(float from, float to, float ratio);

/// From `from` to `peak`, which is reached at the ratio `turn`, and on to `to`.
float byWayOf(float from, Curve first, float peak, Curve second, float to, float turn, float ratio)
{
    // With the `PopIn` numbers, a ratio of 0.375 is halfway from 0 to 1.2, and 0.875 is halfway
    // from 1.2 to 1. At the turn itself the second curve starts from `peak`, so the halves join.
    // `turn` must stay below 1, or a ratio of 1 would divide by zero.
    return ratio < turn ? first(from, peak, ratio / turn) : second(peak, to, (ratio - turn) / (1 - turn));
}

bool isHorizontal(ScreenEdge edge)
{
    return edge == ScreenEdge::Left || edge == ScreenEdge::Right;
}

/// `shown` runs from 0, just beyond the edge, to 1, just within it.
void applySlide(const AniParam& slide, float shown, const char* complaint)
{
    const engine::Vec2 anchor = slide.node->getAnchor();
    const auto place = [&](float edge, float anchorShare, float shareBelowEdge) {
        // The anchor share makes the result independent of where the node is anchored. For a right
        // edge at 800, an extent of 200 and an anchor of 0.5, `shown` 0 gives 900 (the node spans
        // 800 to 1000) and 1 gives 700 (600 to 800). A positive margin moves right or up at every
        // edge, so outwards at the right and inwards at the left.
        return edge + slide.margin + slide.extent * (anchorShare - shareBelowEdge);
    };
    switch (slide.direction) {
    case ScreenEdge::Right: slide.node->setPositionX(place(slide.area.width, anchor.x, shown)); break;
    case ScreenEdge::Top: slide.node->setPositionY(place(slide.area.height, anchor.y, shown)); break;
    case ScreenEdge::Left: slide.node->setPositionX(place(0, anchor.x, 1 - shown)); break;
    case ScreenEdge::Bottom: slide.node->setPositionY(place(0, anchor.y, 1 - shown)); break;
    default: throw libp::error(complaint);
    }
}

} // namespace

AniParam AniParam::slide(engine::Node* node, Tween type, ScreenEdge edge, float margin, int duration,
                         Finish onFinished)
{
    // The unscaled size is taken now, so a node resized later needs a new slide.
    const engine::Size size = node->getContentSize();
    return {.node = node,
            .type = type,
            .duration = duration,
            .area = engine::visibleSize(),
            .extent = isHorizontal(edge) ? size.width : size.height,
            .margin = margin,
            .direction = edge,
            .onFinished = std::move(onFinished)};
}

void AniParam::apply(float ratio) const
{
    // The node is read before the type is looked at, so it must be set even for `None`. For a node
    // 200 high, anchored at its centre, on a screen 600 high, the three heights are -100, 300 and
    // 330.
    const float below = -node->getContentSize().height / 2;
    const float middle = engine::visibleSize().height / 2;
    const float above = middle * RiseOvershoot;
    switch (type) {
    case Tween::Grow: node->setScale(intpolu(0, 1, ratio)); break;
    case Tween::Shrink: node->setScale(intpolu(1, 0, ratio)); break;
    case Tween::PopIn: node->setScale(byWayOf(0, intpolu, PopScale, intpold, 1, 0.75F, ratio)); break;
    case Tween::PopOut: node->setScale(byWayOf(1, intpolu, PopScale, intpold, 0, 0.25F, ratio)); break;
    case Tween::Rise: node->setPositionY(byWayOf(below, intpolu, above, intpolu, middle, 0.8F, ratio)); break;
    case Tween::Sink: node->setPositionY(byWayOf(middle, intpold, above, intpold, below, 0.2F, ratio)); break;
    case Tween::SlideIn:
        applySlide(*this, intpolu(0, 1, ratio), "__Ani_ShowInterface(): direction is not valid.");
        break;
    case Tween::SlideOut:
        applySlide(*this, intpold(1, 0, ratio), "__Ani_HideInterface(): direction is not valid.");
        break;
    case Tween::None: break;
    }
}

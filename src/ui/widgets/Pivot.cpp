/*
 * Lays pages in a row behind a clipping window and moves them all by one offset. A drag writes the
 * offset directly; on release finalizeTouch() picks a target, and update() closes the gap frame by
 * frame. Each change of the offset is followed by updateChildrenPos(), which wraps a looping
 * offset before it places the pages.
 */
#include "ui/widgets/Pivot.h"

#include "engine/nodes/RectClipNode.h"

#include <cmath>

using engine::Size;
using engine::Vec2;

namespace {

/// A drag between these shares of a page is a flick. A longer one reaches the next page by itself.
constexpr float ShortestFlick = 0.1F;
constexpr float LongestFlick = 0.5F;
constexpr float SettledPerFrame = 0.25F;

} // namespace

Pivot* Pivot::create(Size viewSize, Size pageSize, libp::Orientation orientation, int index, bool loop,
                     libp::StandardContainerRef<Node*> pages)
{
    auto* pivot = engine::make<Pivot>();
    engine::initOrThrow(*pivot, "Pivot::create() failed to initialize.");
    pivot->page_size = pageSize;
    pivot->axis = {orientation};
    pivot->loop = loop;
    pivot->scheduleUpdate();
    pivot->setContentSize(viewSize);
    pivot->setAnchor(engine::anchor::Center);

    Node* window = pivot->addChild(engine::RectClipNode::create({0, 0, viewSize.width, viewSize.height}));
    for (Node* page : pages) {
        // getChildPosition() gives the lower left corner of a page, hence this anchor.
        window->addChild(page)->setAnchor(engine::anchor::BottomLeft);
        pivot->pages.emplace_back(page);
    }
    // Comes last: placing the pages needs the view size, page size, axis and page list set above.
    pivot->setPivotIndex(index);
    return pivot;
}

void Pivot::update(float /*seconds*/)
{
    if (dragging || !settling)
        return;
    const float gap = axis.of(target - offset);
    settling = std::abs(gap) >= 1;
    // A gap of 100 shrinks to 75, then 56.25. Below 1 the offset takes the target's exact value,
    // which ends the approach.
    offset = settling ? offset + axis.at(gap * SettledPerFrame) : target;
    updateChildrenPos();
}

int Pivot::getPivotIndex() const
{
    return getPivotIndex(settling ? target : offset);
}

int Pivot::getPivotIndex(Vec2 atOffset) const
{
    if (pages.empty())
        return 0;
    // With an extent of 300, an offset of -450 gives page 1 and -460 gives page 2.
    const int nearest = -static_cast<int>(std::floor(axis.of(atOffset) / extent() + 0.5F));
    // % keeps the sign of its left side, so with 4 pages -1 stays -1; adding 4 and reducing again
    // gives 3.
    if (loop)
        return (nearest % pageCount() + pageCount()) % pageCount();
    return std::clamp(nearest, 0, pageCount() - 1);
}

void Pivot::setPivotIndex(int index)
{
    offset = axis.at(-extent() * static_cast<float>(index));
    updateChildrenPos();
}

float Pivot::getPivotNormalizedPos() const
{
    if (loop)
        throw libp::error("Pivot::getPivotNormalizedPos() Not supported");
    // With 3 pages of 300, the last one's offset of -600 is divided by 600. A single page would
    // make the divisor zero.
    return pageCount() > 1 ? axis.of(offset) / (totalExtent() - extent()) : 0;
}

void Pivot::touchBegan(Vec2 point)
{
    drag_start_offset = offset;
    touch_start = point;
    dragging = true;
    ContainerNode::touchBegan(point);
}

void Pivot::touchMoved(Vec2 point)
{
    // The offset follows the finger across the axis too, but getChildPosition() uses only the part
    // along it.
    offset = drag_start_offset + (point - touch_start);
    updateChildrenPos();
}

void Pivot::touchFinished(Vec2 point)
{
    // Done before the child's handler runs, so that the handler finds the drag over and the target
    // chosen.
    finalizeTouch(point);
    finishTapOrDrag(touch_start, point);
}

void Pivot::touchCanceled(Vec2 point)
{
    finalizeTouch(point);
    ContainerNode::touchCanceled(point);
}

void Pivot::finalizeTouch(Vec2 point)
{
    dragging = false;
    settling = true;

    // Rounds to the nearest page. With an extent of 300 and a start at 0, a drag of -60 rounds
    // back to 0, and the flick below makes it -300; a drag of -200 rounds to -300 by itself.
    float stop = axis.of(offset) - std::remainder(axis.of(offset), extent());
    const float drag = axis.of(point - touch_start);
    if (std::abs(drag) > extent() * ShortestFlick && std::abs(drag) < extent() * LongestFlick)
        stop += std::copysign(extent(), drag);
    // For 3 pages of 300 the range is -600 to 0. Without pages the lower bound lies above 0, which
    // std::clamp doesn't allow; this order then gives 0.
    if (!loop)
        stop = std::min(std::max(stop, extent() - totalExtent()), 0.F);
    // Only the axis is settled; across it the target keeps where the finger left the offset.
    target = offset + axis.at(stop - axis.of(offset));
}

void Pivot::updateChildrenPos()
{
    if (loop)
        wrapOffset();
    for (int i = 0; i < pageCount(); ++i)
        pages[i]->setPosition(getChildPosition(i));
}

void Pivot::wrapOffset()
{
    const float along = axis.of(offset);
    if (along <= 0 && along >= -totalExtent())
        return;
    // With a total of 900, an offset of 30 becomes -870 and one of -930 becomes -30. The target
    // makes the same turn, so the remaining gap, and with it the settling motion, stays unchanged.
    const Vec2 turn = axis.at(std::copysign(totalExtent(), -along));
    offset += turn;
    target += turn;
}

Vec2 Pivot::getChildPosition(int index) const
{
    return margins() + axis.at(extent() * static_cast<float>(slotOf(index)) + axis.of(offset));
}

/// In a loop the last page also shows before the first, and the first ones after the last.
int Pivot::slotOf(int index) const
{
    if (!loop || pageCount() == 1)
        return index;
    // Take 4 pages of 300 in a view of 400, so a margin of 50. Above -50 the first page leaves a
    // gap before it, which the last page fills from slot -1. Below -850 the last page ends short
    // of 400, and pages 0 and 1 move to slots 4 and 5.
    const float margin = axis.of(margins());
    if (index == pageCount() - 1 && axis.of(offset) > -margin)
        return -1;
    if (index < pageCount() - 2 && axis.of(offset) < extent() + margin - totalExtent())
        return index + pageCount();
    return index;
}

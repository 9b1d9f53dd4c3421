/*
 * Scrolls a content node behind a stencil window. Touches move the content directly and sample the
 * finger's path; letGo() notes the time and picks a state for each axis, and update() then glides,
 * springs back or rests accordingly. Along an axis that scrolls, the content's position belongs
 * between lowestPosition(), which is negative there, and 0, but a drag or glide may overshoot
 * either end.
 */
#include "ui/widgets/ScrollView.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/StencilClipNode.h"
#include "foundation/geometry/intpol.h"
#include "services/tasks/DependentTask.h"

#include <array>

using engine::Vec2;

namespace {

constexpr std::size_t MostSamples = 12;
constexpr float GlideMilliseconds = 300;
constexpr float GlideOver = 100;
/// Of the sampled drag, per second.
constexpr float GlideSpeed = 10;
constexpr float GlideSpeedBeyondEdge = 2;

/// What is left of an overshoot a frame later.
float restore_diff(float overshoot)
{
    // An overshoot of 40 leaves 34, then 28.9. The cut below 1 lets the content reach the edge
    // exactly.
    return overshoot < 1 ? 0 : static_cast<float>(overshoot * 0.85);
}

} // namespace

ScrollView* ScrollView::create(engine::Size viewSize, Node* content, Vec2 contentPosition)
{
    auto* view = engine::make<ScrollView>();
    engine::initOrThrow(*view, "ScrollView::create() failed to initialize.");
    view->scheduleUpdate();
    view->setContentSize(viewSize);
    view->setAnchor(engine::anchor::Center);

    // A stencil, so that the window turns with the view.
    auto* stencil = engine::DrawNode::create();
    stencil->drawPolygon(std::array<Vec2, 4>{
        {{0, 0}, {viewSize.width, 0}, {viewSize.width, viewSize.height}, {0, viewSize.height}}});
    auto* window = engine::StencilClipNode::create(stencil);
    window->setAnchor(engine::anchor::Center);

    view->content = window->addChild(content);
    // The edge checks take the content's position as its lower left corner.
    content->setAnchor(engine::anchor::BottomLeft);
    content->setPosition(contentPosition);
    view->addChild(window);
    return view;
}

void ScrollView::update(float seconds)
{
    if (dragging)
        return;
    // Fewer than two samples give no drag to measure. GlideOver exceeds both limits in slide(), so
    // gliding ends there before an empty sample queue is read.
    const float progress =
        samples.size() < 2
            ? GlideOver
            : static_cast<float>(DependentTask::getGameTime() - release_time) / GlideMilliseconds;
    content->setPosition(slide(horizontal, progress, seconds), slide(vertical, progress, seconds));
}

float ScrollView::slide(Motion& motion, float progress, float seconds) const
{
    const Axis axis = motion.axis;
    const bool out = isOutOfBounds(axis);
    // A glide lasts 300 ms inside the edges, but beyond one it gives way to the spring after 150
    // ms.
    if (motion.state == Slide::Gliding && progress > (out ? 0.5F : 1.F))
        motion.state = out ? Slide::Returning : Slide::Still;

    const float current = axis.of(content->getPosition());
    if (motion.state == Slide::Still)
        return current;
    // The state stays Returning at the edge, where springBack() gives back the position unchanged.
    if (motion.state == Slide::Returning)
        return springBack(axis);
    const float speed = libp::intpol(out ? GlideSpeedBeyondEdge : GlideSpeed, 0, progress,
                                     axis.isHorizontal() ? libp::intpol_u : libp::intpol_linear);
    // Samples 60 apart at speed 10 move the content by 10 in a frame of 1/60 s.
    return current + seconds * axis.of(samples.back() - samples.front()) * speed;
}

float ScrollView::springBack(Axis axis) const
{
    const float current = axis.of(content->getPosition());
    const float lowest = lowestPosition(axis);
    // With a lowest position of -200, content at 40 goes to 34, and content at -240 goes to -234.
    if (current > 0)
        return restore_diff(current);
    // Only an overshoot is pulled back: content that was placed inside the edges while it returned stays
    // where it was put, instead of jumping to the start of its axis.
    return current < lowest ? lowest - restore_diff(lowest - current) : current;
}

float ScrollView::lowestPosition(Axis axis) const
{
    // A view of 300 over content of 500 gives -200, where the content's far end meets the view's.
    // Zero or more means that the content fits.
    return axis.of(getContentSize()) - axis.of(content->getContentSize());
}

bool ScrollView::isOutOfBounds(Axis axis) const
{
    const float current = axis.of(content->getPosition());
    return current > 0 || current < lowestPosition(axis);
}

void ScrollView::renewSlidingState()
{
    for (Motion* motion : {&horizontal, &vertical}) {
        // Content that fits doesn't move. Content released beyond an edge springs back at once,
        // without a glide.
        if (lowestPosition(motion->axis) >= 0)
            motion->state = Slide::Still;
        else
            motion->state = isOutOfBounds(motion->axis) ? Slide::Returning : Slide::Gliding;
    }
}

void ScrollView::touchBegan(Vec2 point)
{
    touch_start = point;
    content_start = content->getPosition();
    // Otherwise the last gesture's points would count towards this one's glide.
    samples.clear();
    dragging = true;
    ContainerNode::touchBegan(point);
}

void ScrollView::touchMoved(Vec2 point)
{
    // Measured from the start of the gesture and not limited at the edges, so the content can be
    // pulled past them.
    const Vec2 dragged = content_start + (point - touch_start);
    if (lowestPosition(horizontal.axis) < 0)
        content->setPositionX(dragged.x);
    if (lowestPosition(vertical.axis) < 0)
        content->setPositionY(dragged.y);

    samples.push_back(point);
    // Keeps the latest points, so the glide follows the end of the drag and not its whole length.
    if (samples.size() > MostSamples)
        samples.pop_front();
    if (touch_move_event)
        ContainerNode::touchMoved(point);
}

void ScrollView::touchFinished(Vec2 point)
{
    // Settles the view's own state before the child's handler runs.
    letGo();
    finishTapOrDrag(touch_start, point);
}

void ScrollView::touchCanceled(Vec2 point)
{
    letGo();
    ContainerNode::touchCanceled(point);
}

void ScrollView::letGo()
{
    dragging = false;
    // update() measures the glide's progress from here, so both must read the same clock.
    release_time = DependentTask::getGameTime();
    renewSlidingState();
}

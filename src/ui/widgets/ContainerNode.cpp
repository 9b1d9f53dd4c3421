/*
 * Routes a gesture to the registered child it began on. The start asks findTouchTarget() for a
 * child and stores its id; later events look that id up again, so removing the child in between
 * merely ends the forwarding. Containers that can be dragged end the gesture through
 * finishTapOrDrag() instead of touchFinished().
 */
#include "ui/widgets/ContainerNode.h"

using engine::Vec2;

namespace {

/// A touch that ends this far from its start, along both axes together, was a drag.
constexpr float DragDistance = 20;

} // namespace

void ContainerNode::addInteractiveNode(int id, InteractiveNode* node)
{
    if (!targets.try_emplace(id, node).second)
        throw libp::error("ContainerNode::addInteractiveNode() Same key exists!");
}

InteractiveNode* ContainerNode::getInteractiveNode(int id) const
{
    const auto target = targets.find(id);
    return target == targets.end() ? nullptr : target->second.get();
}

engine::Ref<InteractiveNode> ContainerNode::getFocus() const
{
    // Handed out as a Ref, so that the child outlives a handler that unregisters it.
    return focusedId ? getInteractiveNode(*focusedId) : nullptr;
}

void ContainerNode::beginFocus(std::optional<int> id, Vec2 point)
{
    focusedId = id;
    if (const auto focus = getFocus())
        focus->invokeTouchBegan(point);
}

void ContainerNode::touchBegan(Vec2 point)
{
    beginFocus(findTouchTarget(*this, targets, point), point);
}

void ContainerNode::touchMoved(Vec2 point)
{
    if (const auto focus = getFocus())
        focus->invokeTouchMoved(point);
}

void ContainerNode::touchFinished(Vec2 point)
{
    if (const auto focus = getFocus())
        focus->invokeTouchReleased(point);
}

void ContainerNode::touchCanceled(Vec2 point)
{
    if (const auto focus = getFocus())
        focus->invokeTouchCanceled(point);
}

void ContainerNode::finishTapOrDrag(Vec2 start, Vec2 point)
{
    const auto focus = getFocus();
    if (!focus)
        return;
    // 12 across and 7 up make 19, a tap; 12 and 9 make 21, a cancel. Unlike invokeTouchReleased(),
    // this doesn't test again whether the point is on the child.
    if (start.manhattanDist(point) < DragDistance)
        focus->invokeTouchFinished(point);
    else
        focus->invokeTouchCanceled(point);
}

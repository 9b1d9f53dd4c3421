/*
 * Turns touches and numbered commands into calls of stored functions. A gesture enters through the
 * invokeTouch methods, which fire the events of the stored handler; in a widget set up by
 * initWidget() those events lead back to its own virtual functions. Marked nodes and commands live
 * in separate maps, so one id may serve in both.
 */
#include "ui/widgets/InteractiveNode.h"

#include "foundation/text/make_str.h"
#include "services/libgx/nodes.h"

using engine::Node;
using engine::Vec2;

InteractiveNode* InteractiveNode::create()
{
    InteractiveNode* node = create(TouchHandler());
    // Has to follow create(), because init() switches touches on.
    node->setTouchable(false);
    return node;
}

InteractiveNode* InteractiveNode::create(const TouchHandler& handler, HitTest test)
{
    auto* node = engine::make<InteractiveNode>();
    if (!node->init(handler, std::move(test)))
        throw libp::error("InteractiveNode::create() Failed to initialize.");
    return node;
}

bool InteractiveNode::init()
{
    throw libp::error("InteractiveNode::init() Use init(TouchHandler, function<>) instead.");
}

bool InteractiveNode::init(const TouchHandler& handler, HitTest test)
{
    if (!Node::init())
        return false;
    touchable = true;
    touchHandler = handler;
    hitTest = std::move(test);
    return true;
}

bool InteractiveNode::initWidget(HitTest test)
{
    TouchHandler handler;
    // Capturing a bare `this` works because the handler is stored in this very node and goes with
    // it. The calls are virtual, so they reach the subclass's overrides.
    handler.on_began += [this](Node*, Vec2 point) { touchBegan(point); };
    handler.on_moved += [this](Node*, Vec2 point) { touchMoved(point); };
    handler.on_finished += [this](Node*, Vec2 point) { touchFinished(point); };
    handler.on_canceled += [this](Node*, Vec2 point) { touchCanceled(point); };
    return init(handler, std::move(test));
}

void InteractiveNode::layOutFaces(engine::Size size, std::initializer_list<Node*> faces)
{
    setContentSize(size);
    setAnchor(engine::anchor::Center);
    for (Node* face : faces) {
        // A button may pass one sprite for both faces: the first pass makes this node its parent,
        // and the second then skips it instead of adding it twice.
        if (face && face->getParent() != this)
            addChild(face)->setPosition(size.center());
    }
}

bool InteractiveNode::checkTouched(Vec2 point)
{
    // A custom test replaces the rectangle altogether; the two are not combined.
    return hitTest ? hitTest(this, point) : libgx::containsPoint(this, point.x, point.y);
}

void InteractiveNode::invokeTouchBegan(Vec2 point)
{
    touchHandler.on_began(this, point);
}

void InteractiveNode::invokeTouchMoved(Vec2 point)
{
    touchHandler.on_moved(this, point);
}

void InteractiveNode::invokeTouchFinished(Vec2 point)
{
    touchHandler.on_finished(this, point);
}

void InteractiveNode::invokeTouchCanceled(Vec2 point)
{
    touchHandler.on_canceled(this, point);
}

void InteractiveNode::invokeTouchReleased(Vec2 point)
{
    // The point is tested anew, so a finger that slid off the node cancels, and one that slid off
    // and came back finishes.
    if (checkTouched(point))
        invokeTouchFinished(point);
    else
        invokeTouchCanceled(point);
}

void InteractiveNode::addFunc(int id, Func function)
{
    if (!commands.emplace(id, std::move(function)).second)
        throw libp::error("InteractiveNode::addFunc() idx is duplicated.");
}

void* InteractiveNode::invokeFunc(int id, const void* data)
{
    const auto command = commands.find(id);
    if (command == commands.end())
        throw libp::error("InteractiveNode::invokeFunc() idx is not exists.");
    // The const is dropped only to fit Func. A handler must not write through the pointer, since
    // pack() also takes the address of const objects, and for an int or a bool the pointer is the
    // value itself and no address.
    return command->second(this, const_cast<void*>(data));
}

void InteractiveNode::addMarkedNode(int id, Node* node)
{
    if (!markedNodes.try_emplace(id, node).second)
        throw libp::error(libp::make_str("InteractiveNode::addMarkedNode() Same key exists! %0", id));
}

Node* InteractiveNode::getMarkedNode(int id) const
{
    const auto marked = markedNodes.find(id);
    return marked == markedNodes.end() ? nullptr : marked->second.get();
}

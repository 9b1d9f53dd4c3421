#include "engine/input/EventDispatcher.h"
#include "foundation/error.h"
#include "foundation/log.h"
#include "scenes/base/BaseScene.h"

#include <stdexcept>

using engine::Touch;

BaseSceneSurface::Id BaseScene::pushSurface()
{
    touchFocus = NoFocus;
    return sfstack.emplace_back(static_cast<BaseSceneSurface::Id>(++surfacesOpened)).id();
}

void BaseScene::popSurface()
{
    if (!sfstack.empty())
        popSurface(sfstack.back().id());
}

void BaseScene::popSurface(BaseSceneSurface::Id id)
{
    if (!sfstack.empty() && sfstack.back().id() == id)
        touchFocus = NoFocus;
    std::erase_if(sfstack, [id](const BaseSceneSurface& surface) { return surface.id() == id; });
}

void BaseScene::addSurfaceNode(int key, InteractiveNode* node)
{
    if (sfstack.empty())
        throw libp::error("BaseScene::addSurfaceNode() sfstack is empty!");
    if (sfstack.back().contains(key))
        throw libp::error(libp::make_str("BaseScene::addSurfaceNode() key exists! - %0", key));
    sfstack.back().add(key, node);
}

void BaseScene::removeSurfaceNode(int key)
{
    if (sfstack.empty())
        throw libp::error("BaseScene::removeSurfaceNode() sfstack is empty!");
    sfstack.back().remove(key);
    if (touchFocus == key)
        touchFocus = NoFocus;
}

bool BaseScene::findSurfaceNode(engine::Vec2 point, const std::function<void(int, InteractiveNode*)>& visitor)
{
    if (!canAcceptInput() || sfstack.empty())
        return false;
    const BaseSceneSurface::Entry found = sfstack.back().find(point);
    if (found.node)
        visitor(found.key, found.node);
    return found.node != nullptr;
}

void BaseScene::initTouch(engine::EventDispatcher& dispatcher)
{
    engine::TouchListener listener;
    listener.onBegan = [this](const Touch& touch) {
        beginTouch(touch.location);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) {
        continueTouch(&InteractiveNode::invokeTouchMoved, touch.location);
    };
    listener.onEnded = [this](const Touch& touch) {
        continueTouch(&InteractiveNode::invokeTouchReleased, touch.location);
    };
    // A cancelled touch (the game going to the background) reaches no node: the node keeps its look until the
    // next touch, which takes the focus over.
    dispatcher.addTouchListener(*this, std::move(listener));
}

void BaseScene::beginTouch(engine::Vec2 point)
{
    touchFocus = NoFocus;
    findSurfaceNode(point, [this, point](int key, InteractiveNode* node) {
        touchFocus = key;
        node->invokeTouchBegan(point);
    });
}

/// The gate is not asked again: a touch that has reached a node is followed to its end.
void BaseScene::continueTouch(void (InteractiveNode::*step)(engine::Vec2), engine::Vec2 point)
{
    if (touchFocus == NoFocus || sfstack.empty())
        return;
    try {
        // Held, since its handler may remove it; and none if its key has left the surface meanwhile.
        if (const engine::Ref<InteractiveNode> node = sfstack.back().get(touchFocus))
            (*node.*step)(point);
    } catch (const std::out_of_range&) {
        // The rest of the touch is dropped, without a word.
        touchFocus = NoFocus;
    }
}

void BaseScene::initKeyboard(engine::EventDispatcher& dispatcher)
{
    engine::KeyListener listener;
    listener.onPressed = [this](engine::Key key) {
        if (canAcceptInput())
            onKeyPressed(key);
    };
    listener.onReleased = [this](engine::Key key) {
        if (!canAcceptInput())
            return;
        onKeyReleased(key);
        if (key == engine::Key::Back)
            onEscaped();
    };
    dispatcher.addKeyListener(*this, std::move(listener));
}

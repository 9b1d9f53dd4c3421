#pragma once

#include "engine/nodes/Node.h"
#include "foundation/values/Dynamic.h"
#include "ui/widgets/TouchHandler.h"

#include <functional>
#include <unordered_map>

/// A node that takes touches, hands out nodes by id and answers commands by id. Ids are group × 10000 + index
/// and are unique within one node. Touch points are in world space.
class InteractiveNode : public engine::Node {
public:
    using HitTest = std::function<bool(engine::Node*, engine::Vec2)>;
    /// Commands.h has the typed way to add and send these.
    using Func = std::function<void*(InteractiveNode*, void*)>;

    /// Not touchable: for composites that only carry marked nodes and commands.
    static InteractiveNode* create();
    /// Without a hit test, the content rectangle is the touch area.
    static InteractiveNode* create(const TouchHandler& handler, HitTest test = {});

    /// Throws; a subclass calls the form below.
    bool init() override;
    bool init(const TouchHandler& handler, HitTest test);

    void setTouchable(bool value) { touchable = value; }
    /// False also while the node itself is hidden; its ancestors don't count.
    bool isTouchable() const { return isVisible() && touchable; }
    /// The default test ignores scale, rotation and clipping.
    bool checkTouched(engine::Vec2 point);

    void invokeTouchBegan(engine::Vec2 point);
    void invokeTouchMoved(engine::Vec2 point);
    void invokeTouchFinished(engine::Vec2 point);
    void invokeTouchCanceled(engine::Vec2 point);
    /// Finishes the gesture if the point is on the node, and cancels it otherwise.
    void invokeTouchReleased(engine::Vec2 point);

    /// Throws if the id is taken.
    void addFunc(int id, Func function);
    /// Throws if there is no such command.
    void* invokeFunc(int id, const void* data = nullptr);

    /// Holds the node, so it must not be this one or an ancestor; doesn't add it to the tree. Throws if the
    /// id is taken.
    void addMarkedNode(int id, engine::Node* node);
    void removeMarkedNode(int id) { markedNodes.erase(id); }
    /// Null when the id is free.
    engine::Node* getMarkedNode(int id) const;
    /// Null also when the node is no T: an unchecked cast would hand out a node of another class as a T.
    template <class T>
    T* getMarkedNode(int id) const
    {
        return dynamic_cast<T*>(getMarkedNode(id));
    }

    /// Any value that the node's builder wants to keep with it.
    void setExtra(libp::Dynamic value) { extra = std::move(value); }
    libp::Dynamic& getExtra() { return extra; }
    template <class T>
    T& getExtra()
    {
        return extra.cast<T>();
    }

protected:
    /// Initialises a widget that answers gestures by overriding the four functions below.
    bool initWidget(HitTest test = {});
    virtual void touchBegan(engine::Vec2 /*point*/) {}
    virtual void touchMoved(engine::Vec2 /*point*/) {}
    virtual void touchFinished(engine::Vec2 /*point*/) {}
    virtual void touchCanceled(engine::Vec2 /*point*/) {}

    /// Sizes a control, anchors it at its centre and puts its faces there. Null and repeated faces are
    /// skipped.
    void layOutFaces(engine::Size size, std::initializer_list<engine::Node*> faces);

private:
    bool touchable = false;
    libp::Dynamic extra;
    TouchHandler touchHandler;
    HitTest hitTest;
    std::unordered_map<int, engine::Ref<engine::Node>> markedNodes;
    std::unordered_map<int, Func> commands;
};

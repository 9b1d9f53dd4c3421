#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ActionRunner;
class Renderer;
class Scheduler;

/// An element of the scene tree. A parent owns its children, which are placed from its lower left corner
/// and inherit its transform and visibility, but neither its tint nor its opacity.
///
/// Updates and actions run only while the node is in the running scene, hidden or not. Any callback may add,
/// move or remove any node, its own included: a removed node lives until the end of the frame.
class Node : public RefCounted {
public:
    static constexpr int NoTag = -1;

    static Node* create();

    Node();
    ~Node() override;

    /// Second-stage construction, for set-up that needs virtual calls; see `engine::create`.
    virtual bool init() { return true; }

    // The tree

    /// Returns the child. Throws if it is null or already has a parent.
    template <class T>
    T* addChild(T* child)
    {
        attachChild(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z)
    {
        if (child)
            child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child, int z, int childTag)
    {
        addChild(child, z)->setTag(childTag);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, std::string_view childName)
    {
        addChild(child, z)->setName(childName);
        return child;
    }

    /// Also ends the actions of the node and its descendants. Does nothing without a parent.
    void removeFromParent();
    /// Removes the first child with the tag, if there is one.
    void removeChildByTag(int childTag);
    void removeAllChildren();
    /// Changes the parent, keeping the position value, the z order and everything that runs.
    void moveToParent(Node& newParent);

    Node* getParent() const { return parent; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// The first child with the tag, or null.
    Node* getChildByTag(int childTag) const;
    /// Null also when that child is no T.
    template <class T>
    T* getChildByTag(int childTag) const
    {
        return dynamic_cast<T*>(getChildByTag(childTag));
    }
    Node* getChildByName(std::string_view childName) const;

    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    const std::string& getName() const { return name; }
    void setName(std::string_view value) { name = value; }

    /// Siblings are drawn by rising z, and at equal z in the order they got it. A negative z is behind the
    /// parent.
    int getZOrder() const { return zOrder; }
    void setZOrder(int z);

    // Placement

    /// Where the anchor lies in the parent's space.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }

    /// The point that is placed, turned and scaled about, as a fraction of the content size. It starts at
    /// the lower left corner; a sprite's at the centre.
    Vec2 getAnchor() const { return anchorPoint; }
    void setAnchor(Vec2 value);
    void setAnchor(float x, float y) { setAnchor({x, y}); }

    Size getContentSize() const { return contentSize; }
    void setContentSize(Size value);
    /// The middle of the content in the node's own space: where a centred child goes.
    Vec2 getContentCenter() const { return contentSize.center(); }

    /// A negative scale mirrors.
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setScale(float x, float y);
    void setScale(float both) { setScale(both, both); }
    void setScaleX(float x) { setScale(x, scaleY); }
    void setScaleY(float y) { setScale(scaleX, y); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees);

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorldSpace(Vec2 local) const { return getTransformToWorld().apply(local); }
    Vec2 toNodeSpace(Vec2 world) const { return getTransformToWorld().inverse().apply(world); }
    /// The upright rectangle around the content, in the parent's space.
    Rect getBoundingBox() const;

    // Looks

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }

    /// The tint, by which the node's own colours are multiplied.
    Rgb getColor() const { return tint.rgb(); }
    void setColor(Rgb color) { tint = withAlpha(color, tint.a); }

    /// From 0 to 255; other values are clamped.
    int getOpacity() const { return tint.a; }
    void setOpacity(int opacity) { tint = withAlpha(tint.rgb(), opacity); }

    /// Colour and opacity together.
    Rgba getTint() const { return tint; }

    // The owner's own data

    std::intptr_t getUserData() const { return userData; }
    void setUserData(std::intptr_t word) { userData = word; }

    /// The node holds a reference to its user object.
    template <class T = RefCounted>
    T* getUserObject() const
    {
        return dynamic_cast<T*>(userObject.get());
    }
    void setUserObject(RefCounted* object) { userObject = object; }

    /// Keeps `resource` for as long as the node lives.
    void keepAlive(std::shared_ptr<void> resource);

    // Time

    /// Whether the node is in the running scene or the overlay.
    bool isRunning() const { return scheduler != nullptr; }

    /// Asks for `update` to be called once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Starts the action with the next frame that the node spends in the running scene.
    void run(Action action);
    void stopActions();
    bool hasActions() const;

    // Drawing

    /// Draws the node and its descendants, if it is visible.
    void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Every form of `addChild` ends here.
    virtual void attachChild(Node* child);

    /// Called when the node has joined the running scene (parents first) and left it (children first).
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Called from both, it makes a tree that is not among the children run while this node does.
    void runAlong(Node& root) { root.setScheduler(scheduler); }

    /// Draws the node's own content, whose lower left corner is its origin. Must not change the tree.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Draws the content and the children in z order.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);

private:
    friend class Scheduler;

    /// The node's places in the scheduler's lists.
    struct Slots {
        static constexpr int None = -1;
        int actions = None;
        int update = None;
    };

    void checkAdoptable(const Node* child) const;
    void link(Ref<Node> child);
    Ref<Node> unlink();
    void setScheduler(Scheduler* value);
    void stopActionsOfTree();

    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    int zOrder = 0;
    int tag = NoTag;

    bool visible = true;
    mutable bool transformStale = false;
    mutable Transform toParent;
    Rgba tint = withAlpha(colors::White);
    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;

    Scheduler* scheduler = nullptr;
    Slots slots;
    bool wantsUpdates = false;
    std::uint64_t lastUpdateFrame = 0;
    std::unique_ptr<ActionRunner> actions;

    std::string name;
    std::intptr_t userData = 0;
    Ref<RefCounted> userObject;
    std::vector<std::shared_ptr<void>> resources;
};

/// Runs the node's `init` and throws `libp::error` with the text `failure` if that reports one.
void initOrThrow(Node& node, const char* failure = "inline_create() failed to initialize.");

/// Constructs and initialises a node, which is destroyed at the end of the frame unless it has got a parent.
template <class T, class... Args>
T* create(Args&&... args)
{
    T* node = make<T>(std::forward<Args>(args)...);
    initOrThrow(*node);
    return node;
}

} // namespace engine

/*
 * Keeps the scene tree, its placement and its running state in step. Children join a list through
 * `link`, which keeps it sorted by z, as drawing relies on. A tree runs once `setScheduler` hands
 * it a scheduler, which spreads to the descendants and calls the hooks. Removed nodes pass through
 * the `ReleasePool`, so that a callback can remove its own node. Placement setters only mark the
 * transform stale, and the next reader rebuilds it.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/nodes/Scheduler.h"
#include "foundation/error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

template <class Predicate>
Node* firstOf(const std::vector<Ref<Node>>& nodes, Predicate matches)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

Node* Node::create()
{
    return engine::create<Node>();
}

// Defined here, where `ActionRunner` is complete, as the `unique_ptr` to it needs.
Node::Node() = default;

Node::~Node()
{
    // The scheduler lists nodes by plain pointers, which must not outlast them.
    if (scheduler)
        scheduler->forget(*this);
    // The list is emptied first, because the destructor of one child may still look at its siblings.
    const auto orphans = std::exchange(children, {});
    for (Node* orphan : orphans)
        orphan->parent = nullptr;
}

void Node::attachChild(Node* child)
{
    checkAdoptable(child);
    if (child->parent)
        throw libp::error("Node::addChild() child already has a parent.");
    link(child);
    child->setScheduler(scheduler);
}

void Node::checkAdoptable(const Node* child) const
{
    if (!child)
        throw libp::error("Node::addChild() child is null.");
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent) {
        if (ancestor == child)
            throw libp::error("Node::addChild() a node cannot contain itself.");
    }
}

void Node::link(Ref<Node> child)
{
    child->parent = this;
    // Goes after all siblings of equal z: with 0, 0 and 1 in the list, a new 0 lands at index 2.
    const auto place = std::upper_bound(children.begin(), children.end(), child->zOrder,
                                        [](int z, const Node* sibling) { return z < sibling->zOrder; });
    children.insert(place, std::move(child));
}

Ref<Node> Node::unlink()
{
    // Holds a reference, since erasing the list entry may drop the last one.
    Ref<Node> self = this;
    auto& siblings = std::exchange(parent, nullptr)->children;
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    return self;
}

void Node::removeFromParent()
{
    if (!parent)
        return;
    ReleasePool::add(unlink());
    // The parent is already gone when `onExit` runs. Actions are stopped separately, because
    // `setScheduler` does nothing for a tree that wasn't running.
    setScheduler(nullptr);
    stopActionsOfTree();
}

void Node::removeChildByTag(int childTag)
{
    if (Node* child = getChildByTag(childTag))
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    while (!children.empty())
        children.back()->removeFromParent();
}

void Node::moveToParent(Node& newParent)
{
    // Checked before unlinking, so a refused move leaves the node where it was. The scheduler
    // stays set meanwhile, so a move within the running scene calls neither hook.
    newParent.checkAdoptable(this);
    if (parent)
        ReleasePool::add(unlink());
    newParent.attachChild(this);
}

Node* Node::getChildByTag(int childTag) const
{
    return firstOf(children, [childTag](const Node* child) { return child->tag == childTag; });
}

Node* Node::getChildByName(std::string_view childName) const
{
    return firstOf(children, [childName](const Node* child) { return child->name == childName; });
}

void Node::setZOrder(int z)
{
    // An unchanged z keeps the node's place; a new one puts it in front of siblings that already
    // have it.
    if (std::exchange(zOrder, z) == z)
        return;
    if (Node* owner = parent)
        owner->link(unlink());
}

void Node::setPosition(Vec2 value)
{
    position = value;
    transformStale = true;
}

void Node::setAnchor(Vec2 value)
{
    anchorPoint = value;
    transformStale = true;
}

void Node::setContentSize(Size value)
{
    contentSize = value;
    transformStale = true;
}

void Node::setScale(float x, float y)
{
    scaleX = x;
    scaleY = y;
    transformStale = true;
}

void Node::setRotation(float degrees)
{
    rotation = degrees;
    transformStale = true;
}

const Transform& Node::getTransformToParent() const
{
    if (!std::exchange(transformStale, false))
        return toParent;

    toParent = {scaleX, 0, 0, scaleY, position.x, position.y};
    if (rotation != 0) {
        const auto sine = static_cast<float>(std::sin(rotation * RadiansPerDegree));
        const auto cosine = static_cast<float>(std::cos(rotation * RadiansPerDegree));
        toParent = {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
    }
    // Shifts the origin so that the anchor lands on the position: a 100 by 50 node anchored at its
    // middle, at (200, 100) and scale 2, gets the origin (100, 50).
    const Vec2 origin =
        toParent.apply({-anchorPoint.x * contentSize.width, -anchorPoint.y * contentSize.height});
    toParent.tx = origin.x;
    toParent.ty = origin.y;
    return toParent;
}

Transform Node::getTransformToWorld() const
{
    return parent ? parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const
{
    return getTransformToParent().bounds({0, 0, contentSize.width, contentSize.height});
}

void Node::keepAlive(std::shared_ptr<void> resource)
{
    resources.push_back(std::move(resource));
}

void Node::setScheduler(Scheduler* value)
{
    if (scheduler == value)
        return;
    if (scheduler)
        scheduler->forget(*this);
    scheduler = value;

    if (value) {
        value->refresh(*this);
        onEnter();
    }
    // A copy, because the hooks may change the tree.
    for (Node* child : std::vector(children)) {
        // Passes over a child that a hook has moved away in the meantime.
        if (child->parent == this)
            child->setScheduler(scheduler);
    }
    if (!value)
        onExit();
}

void Node::scheduleUpdate()
{
    wantsUpdates = true;
    if (scheduler)
        scheduler->refresh(*this);
}

void Node::unscheduleUpdate()
{
    wantsUpdates = false;
    if (scheduler)
        scheduler->refresh(*this);
}

void Node::run(Action action)
{
    if (!actions)
        actions = std::make_unique<ActionRunner>();
    actions->add(std::move(action));
    // A node outside the scene is listed later, when `setScheduler` refreshes it.
    if (scheduler)
        scheduler->refresh(*this);
}

void Node::stopActions()
{
    // The node stays listed until `Scheduler::runActions` finds its runner idle.
    if (actions)
        actions->stop();
}

void Node::stopActionsOfTree()
{
    stopActions();
    for (Node* child : children)
        child->stopActionsOfTree();
}

bool Node::hasActions() const
{
    return actions && !actions->isIdle();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (visible)
        drawTree(renderer, parentToWorld * getTransformToParent());
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld)
{
    // One pass is enough because the list is sorted: negative z first, then the content, then the
    // rest.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

void initOrThrow(Node& node, const char* failure)
{
    if (!node.init())
        throw libp::error(failure);
}

} // namespace engine

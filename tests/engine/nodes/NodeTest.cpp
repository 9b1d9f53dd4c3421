/*
 * Covers the node tree on its own, without a window: lifetime, child order, lookup, the rules that
 * keep the tree a tree, and conversion between coordinate systems. A created node belongs to the
 * ReleasePool until that is drained, and survives the drain only if a parent or a Ref holds it.
 * The tests therefore drain by hand where a frame would end, and watch nodes through weak
 * pointers.
 */
#include "engine/nodes/Node.h"

#include "support/ErrorMatchers.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Nodes : public testing::Test {
protected:
    // Nodes still in the pool are released here, so they do not reach the next test.
    void TearDown() override { ReleasePool::drain(); }

    std::vector<int> tags() const
    {
        std::vector<int> list;
        for (const Node* child : root->getChildren())
            list.push_back(child->getTag());
        return list;
    }

    /// Expires when the node is destroyed.
    static std::weak_ptr<void> watch(Node& node)
    {
        // Once this function returns, the node holds the only strong reference, so the weak
        // pointer expires with the node.
        const auto token = std::make_shared<int>();
        node.keepAlive(token);
        return token;
    }

    Ref<Node> root = makeRef<Node>();
};

TEST_F(Nodes, ANodeOutlivesTheFrameOnlyIfSomethingHoldsIt)
{
    const auto loose = watch(*Node::create());
    const auto child = watch(*root->addChild(Node::create(), 0, 7));
    Node* attachment = Node::create();
    root->getChildByTag(7)->setUserObject(attachment);
    const auto userObject = watch(*attachment);

    ReleasePool::drain();
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(userObject.expired());

    root->removeChildByTag(7);
    // Removal gives up the parent's hold, but the pool keeps the child until the drain, so code
    // that is still using it in this frame is not left with a dead pointer.
    EXPECT_FALSE(child.expired());
    ReleasePool::drain();
    EXPECT_TRUE(child.expired());
    EXPECT_TRUE(userObject.expired());
}

TEST_F(Nodes, AHeldChildSurvivesItsParent)
{
    const Ref<Node> child = root->addChild(Node::create());
    root = nullptr;
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(Nodes, WhatADestructorRemovesGoesInTheSameFrame)
{
    Node* victim = root->addChild(Node::create());
    const auto alive = watch(*victim);
    // This shared pointer owns nothing; its deleter takes the victim out of the tree when the
    // temporary node dies. That happens during the drain, which must therefore also release what
    // is added while it runs.
    Node::create()->keepAlive(std::shared_ptr<Node>(victim, [](Node* node) { node->removeFromParent(); }));

    ReleasePool::drain();
    EXPECT_TRUE(alive.expired());
}

TEST_F(Nodes, ChildrenAreOrderedByZAndThenByArrival)
{
    for (const auto& [z, tag] : {std::pair{5, 1}, {0, 2}, {5, 3}, {-1, 4}})
        root->addChild(Node::create(), z, tag);
    EXPECT_THAT(tags(), ElementsAre(4, 2, 1, 3));

    // Setting the z order a node already has leaves its place alone, so 1 stays before 3. Node 2
    // really changes from 0 to 5 and goes behind those already there.
    root->getChildByTag(1)->setZOrder(5);
    root->getChildByTag(2)->setZOrder(5);
    EXPECT_THAT(tags(), ElementsAre(4, 1, 3, 2));
}

TEST_F(Nodes, TagsMayRepeatAndTheFirstIsFound)
{
    Node* first = root->addChild(Node::create(), 0, 9);
    Node* second = root->addChild(Node::create(), 0, 9);
    Node* named = root->addChild(Node::create(), 0, "door");
    EXPECT_EQ(root->getChildByTag(9), first);
    EXPECT_EQ(root->getChildByName("door"), named);

    // No child has tag 8, so this changes nothing; the next call removes only the first of the two
    // with tag 9.
    root->removeChildByTag(8);
    root->removeChildByTag(9);
    EXPECT_EQ(root->getChildByTag(9), second);
    EXPECT_EQ(root->getChildren().size(), 2U);
}

TEST_F(Nodes, TheTreeStaysATree)
{
    Node* child = root->addChild(Node::create());
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_THAT([&] { root->addChild<Node>(nullptr, 1, 2); }, FailsWith("null"));
    EXPECT_THAT([&] { Node::create()->addChild(child); }, FailsWith("already has a parent"));
    EXPECT_THAT([&] { child->addChild(root.get()); }, FailsWith("cannot contain itself"));
    EXPECT_THAT([&] { child->moveToParent(*child); }, FailsWith("cannot contain itself"));
    EXPECT_EQ(child->getParent(), root);
}

TEST_F(Nodes, AFailedInitThrows)
{
    struct Broken : Node {
        bool init() override { return false; }
    };
    EXPECT_THAT([] { create<Broken>(); }, FailsWith("inline_create() failed to initialize."));
}

TEST_F(Nodes, PointsConvertThroughAnchorScaleAndClockwiseRotation)
{
    // The anchor puts the root's origin at (100 - 20, 100 - 10) = (80, 90), and the child's at
    // (90, 90). Point (1, 1) scales to (2, -3), turns clockwise to (-3, -2) and so lands on (87,
    // 88).
    root->setPosition(100, 100);
    root->setContentSize({40, 20});
    root->setAnchor(anchor::Center);
    Node* child = root->addChild(Node::create());
    child->setPosition(10, 0);
    child->setScale(2, -3);
    child->setRotation(90);

    // The child's origin is at (90, 90); its x axis points down and its mirrored y axis left.
    const Vec2 world = child->toWorldSpace({1, 1});
    EXPECT_LT(world.dist({87, 88}), 1e-4);
    EXPECT_LT(child->toNodeSpace(world).dist({1, 1}), 1e-4);

    child->setContentSize({5, 5});
    // The box is in the parent's coordinates. The far corner (5, 5) scales to (10, -15) and turns
    // to (-15, -10); from position (10, 0) that spans x from -5 to 10 and y from -10 to 0.
    const Rect box = child->getBoundingBox();
    EXPECT_LT(Vec2(box.x, box.y).dist({-5, -10}), 1e-4);
    EXPECT_LT(Vec2(box.width, box.height).dist({15, 10}), 1e-4);
}

} // namespace

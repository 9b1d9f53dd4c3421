/*
 * Fixes what happens within a frame and in which order: posted work, then actions, then updates.
 * Nodes write letters into a shared log and each frame ends with a bar, so one string shows both
 * the order and the frame of every callback. Many tests change the tree or the scene from inside a
 * callback, which must neither skip the wrong nodes nor leave removed ones alive after the frame.
 */
#include "engine/actions/Actions.h"
#include "engine/core/PostQueue.h"
#include "engine/nodes/StencilClipNode.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;

namespace {

class Ticker : public Node {
public:
    // Asks for updates before the node has a parent; they start when it joins the running scene.
    explicit Ticker(std::function<void(Node&)> onFrame) : handler(std::move(onFrame)) { scheduleUpdate(); }

    void update(float seconds) override
    {
        elapsed += seconds;
        handler(*this);
    }

    float elapsed = 0;

private:
    std::function<void(Node&)> handler;
};

class Scheduling : public EngineFixture {
protected:
    /// A node that writes `letter` into the log every frame, and then does `more`.
    Ticker* logger(
        char letter, const std::function<void(Node&)>& more = [](Node&) {})
    {
        return create<Ticker>([this, letter, more](Node& self) {
            log += letter;
            more(self);
        });
    }

    // Drops whatever earlier frames logged, so the result covers just these frames: two frames
    // with one ticker 'a' read "a|a|".
    std::string logOfFrames(int frames)
    {
        log.clear();
        for (int frame = 0; frame < frames; ++frame) {
            step();
            log += '|';
        }
        return log;
    }

    std::string log;
};

// Update order follows the requests, not z: a has 9 and b has 1. Being invisible does not stop a.
// Work posted by posted work waits a frame, which is why q opens the second one.
TEST_F(Scheduling, PostedWorkComesFirstThenActionsThenUpdatesInTheOrderTheyWereAskedFor)
{
    Node* early = scene().addChild(logger('a'), 9);
    Node* late = scene().addChild(logger('b'), 1);
    early->addChild(logger('c'));
    early->setVisible(false);
    late->run(call([this] { log += '!'; }));
    std::thread([this] {
        post([this] {
            log += 'p';
            post([this] { log += 'q'; });
        });
    }).join();

    EXPECT_EQ(logOfFrames(2), "p!abc|qabc|");
    late->unscheduleUpdate();
    EXPECT_EQ(logOfFrames(1), "ac|");
    // Asking again puts b at the end of the queue, behind c.
    late->scheduleUpdate();
    EXPECT_EQ(logOfFrames(1), "acb|");
}

TEST_F(Scheduling, NothingRunsBeforeTheNodeJoinsTheScene)
{
    // The Ref is needed because no parent holds the node yet and the frame would otherwise release
    // it.
    const Ref<Node> node = logger('a');
    node->run(call([this] { log += '!'; }));
    EXPECT_EQ(logOfFrames(1), "|");

    scene().addChild(node.get());
    EXPECT_EQ(logOfFrames(1), "!a|");
}

TEST_F(Scheduling, ANodeMayRemoveItsOwnerWhichIsGoneByTheEndOfTheFrame)
{
    Node* owner = scene().addChild(Node::create());
    // Removing the owner takes b out before its turn in the same frame, while c, outside that
    // subtree, still runs.
    owner->addChild(logger('a', [](Node& self) { self.getParent()->removeFromParent(); }));
    owner->addChild(logger('b'));
    scene().addChild(logger('c'));
    const auto token = std::make_shared<int>();
    owner->keepAlive(token);

    EXPECT_EQ(logOfFrames(1), "ac|");
    // Only the test's own reference is left, so the owner has been destroyed.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(logOfFrames(1), "c|");
}

TEST_F(Scheduling, NewNodesAreUpdatedBeforeTheyAreDrawnButAChainOfThemEnds)
{
    // Each node replaces itself, which could go on forever. The first successor is still updated
    // in the same frame and the next one waits, hence two letters a frame.
    std::function<void(Node&)> handOver = [&](Node& self) {
        self.removeFromParent();
        scene().addChild(logger('x', handOver));
    };
    scene().addChild(logger('x', handOver));
    EXPECT_EQ(logOfFrames(2), "xx|xx|");
}

TEST_F(Scheduling, ANodeMayMoveToAnotherParentWithEverythingStillRunning)
{
    Node* oldHome = scene().addChild(Node::create());
    Node* newHome = scene().addChild(Node::create());
    Node* mover = oldHome->addChild(logger('m', [&](Node& self) {
        if (self.getParent() == newHome)
            return;
        // Unlike removing and adding again, this keeps actions and updates of the whole subtree,
        // so the old home can go without stopping anything.
        self.moveToParent(*newHome);
        oldHome->removeFromParent();
    }));
    mover->addChild(logger('c'))->run(repeatForever(call([this] { log += '!'; })));

    EXPECT_EQ(logOfFrames(2), "!mc|!mc|");
    EXPECT_EQ(mover->getParent(), newHome);
}

TEST_F(Scheduling, ANodeThatLeavesAndComesBackLosesItsActionsAndGetsOneUpdateAFrame)
{
    Node* node = scene().addChild(logger('a', [this](Node& self) {
        // Leaving the scene ends the actions below the node, so '!' is heard once. Coming back in
        // the middle of an update must not earn a second update in that frame.
        self.removeFromParent();
        scene().addChild(&self);
    }));
    node->addChild(Node::create())->run(repeatForever(call([this] { log += '!'; })));
    EXPECT_EQ(logOfFrames(2), "!a|a|");
}

TEST_F(Scheduling, AStencilRunsWhileItsClipNodeDoes)
{
    // The Ref keeps the clip node alive after its removal, so the silence comes from leaving the
    // scene and not from destruction.
    const Ref<Node> clip = scene().addChild(StencilClipNode::create(logger('s')));
    EXPECT_EQ(logOfFrames(1), "s|");
    clip->removeFromParent();
    EXPECT_EQ(logOfFrames(1), "|");
}

TEST_F(Scheduling, ASceneMayReplaceItselfFromACallback)
{
    const auto token = std::make_shared<int>();
    scene().keepAlive(token);
    scene().addChild(logger('a', [this](Node&) {
        Scene* next = Scene::create();
        next->addChild(logger('n'));
        director.runScene(next);
    }));
    director.getOverlay().addChild(logger('o'));

    // The new scene starts with the next frame. There o comes before n because it asked for
    // updates first, and the overlay lives through the change.
    EXPECT_EQ(logOfFrames(2), "ao|on|");
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Scheduling, AStallCountsAsATenthOfASecondAndAPauseAsNothing)
{
    const Ticker* node = scene().addChild(logger('a'));
    // One frame of five seconds adds only 0.1 to the elapsed time.
    step(1, 5);
    EXPECT_FLOAT_EQ(node->elapsed, 0.1F);

    director.stopAnimation();
    post([this] { log += 'p'; });
    // Posted work still runs while the animation is stopped; updates do not.
    EXPECT_EQ(logOfFrames(1), "p|");
    director.startAnimation();
    EXPECT_EQ(logOfFrames(1), "a|");
}

TEST_F(Scheduling, TheEngineGoesOnAfterACallbackThrows)
{
    Node* node = scene().addChild(logger('a'));
    node->run(call([] { throw std::runtime_error("broken"); }));
    node->run(call([this] { log += '!'; }));

    EXPECT_THROW(step(), std::runtime_error);
    // The action that threw is not tried again, and the one behind it gets its turn in the next
    // frame.
    EXPECT_EQ(logOfFrames(2), "!a|a|");
}

} // namespace

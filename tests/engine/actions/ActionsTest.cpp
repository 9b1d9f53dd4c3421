/*
 * Advances nodes by chosen amounts of time and compares their properties with values worked out by
 * hand. Frames much longer than an action are used on purpose, because leftover time then has to
 * be carried into the next action. The callbacks made by count() share one counter, which shows
 * how often a sequence got past a given place.
 */
#include "engine/actions/Actions.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Actions : public EngineFixture {
protected:
    Action count()
    {
        return call([this] { ++calls; });
    }

    Ref<Node> node = scene().addChild(Node::create());
    int calls = 0;
};

TEST_F(Actions, ChangesAreLinearAndEndExactlyOnTheirTargets)
{
    node->setPosition(10, 10);
    node->setOpacity(200);
    node->run(spawn(moveTo(1, {30, -10}), scaleTo(1, 3, -1), rotateBy(1, 400), fadeOut(1)));

    stepFor(0.25F);
    // A quarter of the way: 10 + 20 / 4 is 15, 10 - 20 / 4 is 5, scale goes from 1 to 1.5 and 0.5,
    // and opacity 200 loses 50.
    EXPECT_LT(node->getPosition().dist({15, 5}), 1e-4);
    EXPECT_NEAR(node->getScaleX(), 1.5, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 0.5, 1e-4);
    EXPECT_NEAR(node->getRotation(), 100, 1e-3);
    EXPECT_EQ(node->getOpacity(), 150);

    stepFor(0.75F);
    // Compared without tolerance, and 400 degrees must not be wrapped to 40.
    EXPECT_EQ(node->getPosition().x, 30);
    EXPECT_EQ(node->getScaleY(), -1);
    EXPECT_EQ(node->getRotation(), 400);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RotateToTurnsTheShorterWay)
{
    node->setRotation(350);
    node->run(rotateTo(1, 30));
    stepFor(0.5F);
    // The short way is 40 degrees forwards, so its middle is 10. The long way back would be at
    // 190.
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
}

TEST_F(Actions, RelativeMovesAddUp)
{
    node->run(moveBy(1, {60, 0}));
    node->run(moveBy(0.5F, {0, 30}));
    stepFor(1);
    EXPECT_LT(node->getPosition().dist({60, 30}), 1e-3);
}

TEST_F(Actions, ASequenceWaitsForTheLongestOfASpawnAndPassesOnTheTimeLeft)
{
    node->run(sequence(spawn(delay(0.02F), delay(0.15F)), count(), moveBy(1, {100, 0})));
    step(1, 0.1F);
    EXPECT_EQ(calls, 0);
    step(1, 0.1F);
    EXPECT_EQ(calls, 1);
    // The spawn ends at 0.15 of the 0.2 seconds stepped, so the move gets 0.05 seconds, or 5 of
    // its 100 points.
    EXPECT_NEAR(node->getPosition().x, 5, 1e-3);
}

TEST_F(Actions, LoopsDoNotDriftEvenWhenShorterThanAFrame)
{
    node->run(repeatForever(sequence(delay(0.04F), count())));
    node->run(repeatForever(sequence(moveBy(0.195F, {290, 0}), moveTo(0, {0, 0}))));
    step(10'000, 0.0975F);
    // 975 seconds hold 24,375 delays of 0.04 and 5,000 moves of 0.195. This last bit is a tenth of
    // a move, hence 29 points.
    step(1, 0.0195F);

    EXPECT_EQ(calls, 24'375);
    EXPECT_NEAR(node->getPosition().x, 29, 0.1);
}

TEST_F(Actions, ALoopOfNoDurationRunsOnceAFrame)
{
    node->run(repeatForever(sequence(delay(0), count())));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, OneActionRunsOnManyNodesFromTheirOwnStart)
{
    const Action rise = sequence(moveBy(0.5F, {0, 10}), count());
    Node* other = scene().addChild(Node::create());
    other->setPosition(0, 100);

    node->run(rise);
    stepFor(0.25F);
    other->run(rise);
    stepFor(0.25F);
    EXPECT_NEAR(node->getPosition().y, 10, 1e-3);
    // It started a quarter of a second later from 100, so it is halfway through its own rise.
    EXPECT_NEAR(other->getPosition().y, 105, 1e-3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RemovalEndsEverythingButTheCallsRightAfterIt)
{
    node->run(repeatForever(sequence(delay(0.01F), removeSelf(), count(), moveBy(0.01F, {5, 0}))));
    node->run(fadeOut(0));
    step(2, 0.1F);

    // The instant call after the removal still runs, but neither the timed move nor the separate
    // fade does.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition().x, 0);
    EXPECT_EQ(node->getOpacity(), Opaque);
    // The test's own reference is left, so the scene and the actions have let go of the node.
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(Actions, ACallbackMayReplaceTheActionsOfItsNode)
{
    node->run(repeatForever(sequence(count(), call([](Node& self) {
                                         // This stops the very loop that is making the call.
                                         self.stopActions();
                                         self.run(fadeTo(0, 40));
                                     }))));
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getOpacity(), 40);
}

} // namespace

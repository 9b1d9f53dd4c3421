/*
 * Moves a streak at a known speed and checks pixels along its trail, then moves the parent and
 * lets the trail run out.
 */
#include "engine/effects/MotionStreak.h"

#include "engine/actions/Actions.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using MotionStreaks = EngineFixture;

TEST_F(MotionStreaks, FadeAlongTheWayTakenInTheParentAndVanishAtRest)
{
    Node* parent = scene().addChild(Node::create());
    parent->setPosition(100, 300);
    auto* streak =
        parent->addChild(MotionStreak::create({.fadeSeconds = 0.5F, .width = 10, .color = colors::Red}));
    streak->run(moveBy(1, {600, 0}));

    step(60);
    EXPECT_TRUE(shows({698, 300}, colors::Red, 4));
    // At 600 points a second, 150 points behind the head is a quarter of a second, half the fade.
    // The point at 390 is 310 behind, past the 300 that last.
    EXPECT_TRUE(shows({550, 303}, {128, 0, 0}));
    EXPECT_TRUE(shows({550, 307}, colors::Black));
    EXPECT_TRUE(shows({390, 300}, colors::Black));

    parent->setPositionY(500);
    EXPECT_TRUE(shows({550, 497}, {128, 0, 0}));

    step(31);
    EXPECT_TRUE(shows({698, 500}, colors::Black));
}

} // namespace
} // namespace engine

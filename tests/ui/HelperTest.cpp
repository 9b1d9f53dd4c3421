/*
 * Checks the static helpers that work on nodes and on time texts. Tweens are lists of units, each
 * with a start, a duration and a curve, which Helper::transform applies to a node for a given
 * moment. The others pick visible children by tag, cover a scene for loading and format
 * milliseconds.
 */
#include "ui/Helper.h"

#include "support/UiFixture.h"
#include "ui/Layout.h"
#include "ui/tweens/NodeTransformParam.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace engine;
using libp::intpol_linear;
using Unit = NodeTransformUnit;

namespace {

using Helpers = PackageFixture;

TEST_F(Helpers, TweensActOnlyWithinTheirWindowsAndTheLaterOneDecides)
{
    NodeTransformParam param{.node = Node::create()};
    const Node* child = param.node->addChild(Node::create());
    // The windows are 100 to 500 and 500 to 900, ends included. At 500 both apply and the later
    // one gives 0.2 * 255 = 51.
    param.append(Unit::make_fade(100, 400, 0, 1, intpol_linear));
    param.append(Unit::make_fade(500, 400, 0.2F, 0, intpol_linear));
    // The order counts: 901 lies outside both windows and so must leave the 51 of the step before
    // it.
    for (const auto& [now, opacity] :
         {std::pair{99, 255}, {100, 0}, {300, 127}, {500, 51}, {901, 51}, {900, 0}}) {
        param.now = now;
        Helper::transform(param);
        EXPECT_EQ(child->getOpacity(), opacity) << now;
    }
}

TEST_F(Helpers, ATweenWithoutAnApplierIsPassedOverRatherThanCalled)
{
    Node* node = Node::create();
    Helper::transform({.now = 500,
                       .node = node,
                       .units = {Unit(0, 1000, {}), Unit::make_scale(0, 1000, 1, 3, intpol_linear)}});
    EXPECT_EQ(node->getScaleX(), 2);
}

TEST_F(Helpers, TweensSetEachProperty)
{
    Node* node = Node::create();
    // 0.5F lands at 500 on the units' scale. The rotation is at its end, and pi / 2 becomes -90
    // since nodes turn the other way, in degrees. The move is a quarter through its window, where
    // its curve gives 0.375. A scale of no duration takes its end value at once.
    Helper::transform({.now = 0.5F,
                       .node = node,
                       .units = {Unit::make_rotate(0, 500, 0, std::numbers::pi_v<float> / 2, intpol_linear),
                                 Unit::make_paint(0, 1000, colors::Red, colors::Blue, intpol_linear),
                                 Unit::make_move(250, 1000, {0, 0}, {100, -200}, libp::intpol_ud),
                                 Unit::make_scale(500, 0, 1, 3, intpol_linear)}});
    EXPECT_FLOAT_EQ(node->getRotation(), -90);
    EXPECT_EQ(node->getColor(), Rgb({127, 0, 127}));
    EXPECT_EQ(node->getPosition(), Vec2(37.5F, -75));
    EXPECT_EQ(node->getScaleX(), 3);
}

TEST_F(Helpers, ChildrenAreSelectedByTag)
{
    Node* row = Node::create();
    for (int i = 0; i < 4; ++i)
        addGroup(*row, centered().tagged(1300000 + i));
    const auto shown = [&] {
        std::string marks;
        for (const Node* child : row->getChildren())
            marks += child->isVisible() ? 'x' : '.';
        return marks;
    };
    // Children 0 to 2 are set and child 3 is left alone. The 7 matches nothing and is ignored.
    Helper::setActiveChild(row, 1300000, 3, {1, 7});
    EXPECT_EQ(shown(), ".x.x");
    // Counting now starts at child 1, so 0 and 2 hide children 1 and 3, while child 2 is shown.
    // Tags without a child are passed over.
    Helper::setInactiveChild(row, 1300001, 5, {0, 2});
    EXPECT_EQ(shown(), "..x.");
}

TEST_F(Helpers, TheSimpleLoadingScreenCoversTheScene)
{
    scene().addChild(Sprite::createRectangle({400, 400}, colors::Red), 9000);
    Helper::initLoadingScreenSimple(&scene());
    EXPECT_TRUE(shows({100, 100}, colors::Black));
    EXPECT_THAT(visibleTexts(scene()), testing::ElementsAre("Now Loading..."));
}

TEST(TimeTexts, CountTheRunningUnitAsAWholeOne)
{
    constexpr long long Hour = 3'600'000;
    EXPECT_EQ(Helper::toElapsedSeconds(12'345), "12.3");
    EXPECT_EQ(Helper::toElapsedSeconds(99), "0.0");
    // Remaining time is the whole seconds plus one: 59'999 gives 59 + 1, or 01:00.
    EXPECT_EQ(Helper::toRemainingSeconds(0), "00:01");
    EXPECT_EQ(Helper::toRemainingSeconds(59'999), "01:00");
    // 3599 + 1 seconds make 60 minutes, which wrap to 00, whereas the hours below do not wrap at
    // 120.
    EXPECT_EQ(Helper::toRemainingSeconds(Hour - 1), "00:00");
    EXPECT_EQ(Helper::toRemainingSeconds(-5000), "00:00");
    EXPECT_EQ(Helper::toRemainingMinutes(Hour - 1), "01:00");
    EXPECT_EQ(Helper::toRemainingMinutes(120 * Hour), "120:01");
}

} // namespace

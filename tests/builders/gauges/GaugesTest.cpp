/*
 * Builds gauges through NodeBuilder, changes them by commands or helper calls, and judges them by
 * what their node trees then show: texts, visible sprites, and how far a bar's window has slid.
 * Redraws take effect at once and are checked without a step, while bumps and the countdown need
 * the clock moved. Tests that step time or send touches first pass the gauge through put. Many
 * inputs are out of range on purpose, to pin down what the numbers, bars and stars do there.
 */
#include "builders/NodeFixture.h"
#include "builders/gauges/FuelBottle.h"
#include "builders/gauges/GoldGauge.h"
#include "builders/gauges/LifeBar.h"
#include "builders/gauges/SpinCircle.h"
#include "builders/gauges/SupplyBar.h"
#include "builders/gauges/UpgradingCapsule.h"
#include "foundation/values/DynamicList.h"
#include "ui/widgets/Controls.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Gauges : public NodeFixture {
public:
    /// The share of the bar's picture that its window shows.
    static float fill(Node* gauge, const std::string& frame)
    {
        // The picture sits two levels below its window, and the window slides left by the share
        // that is empty. With a picture 200 wide and the window at x = -80 the result is 1 - 0.4 =
        // 0.6. A change in a bar's nesting breaks this helper.
        Node* picture = sprite(gauge, frame);
        const Node* window = picture->getParent()->getParent();
        return 1 + window->getPosition().x / picture->getContentSize().width;
    }

    static bool presses(Panel* gauge, int id)
    {
        auto& button = marked<Button>(*gauge, id);
        // The handler may outlive this call, so it shares ownership of the flag instead of
        // referring to a local. make_shared starts the flag at false.
        const auto pressed = std::make_shared<bool>();
        onPress(*gauge, id, [pressed] { *pressed = true; });
        // The touch goes to the gauge, not the button, so the gauge has to pass it on. No touch
        // end follows: the press must count from the first contact.
        gauge->invokeTouchBegan(middleOf(button));
        return *pressed;
    }
};

struct Reading {
    int value;
    int maximum;
    float fill;
    const char* text;
};

// The text keeps the raw numbers while the fill is held within 0 and 1. A maximum of 0 gives an
// empty bar whatever the value, but a negative one is still divided by: -5 / -10 fills half.
constexpr Reading Readings[]{{3, 5, 0.6F, "3/5"}, {150, 100, 1, "150/100"}, {-5, 100, 0, "-5/100"},
                             {0, 0, 0, "0/0"},    {7, 0, 0, "7/0"},         {-5, -10, 0.5F, "-5/-10"}};

TEST_F(Gauges, GoldAndSupplyShowTheTrueNumbersOnABarThatStaysInBounds)
{
    // The two arguments are the maximum and then the value, as the text "200/900" shows.
    Panel* gold = NodeBuilder::createGoldGauge(900, 200, true);
    Panel* supply = NodeBuilder::createSupplyBar(9, 2);
    EXPECT_THAT(visibleTexts(*gold), ElementsAre("200/900"));
    EXPECT_THAT(visibleTexts(*supply), ElementsAre("2/9"));

    for (const Reading& reading : Readings) {
        // The argument orders differ: gold_gauge::show takes the value first, supply_bar::show the
        // maximum first.
        gold_gauge::show(*gold, reading.value, reading.maximum);
        supply_bar::show(*supply, reading.maximum, reading.value);
        EXPECT_THAT(visibleTexts(*gold), ElementsAre(reading.text));
        EXPECT_THAT(visibleTexts(*supply), ElementsAre(reading.text));
        EXPECT_NEAR(fill(gold, "lobby_bar_gem_front.png"), reading.fill, 0.001) << reading.text;
        EXPECT_NEAR(fill(supply, "edit_supply_bar_front.png"), reading.fill, 0.001) << reading.text;
    }
}

TEST_F(Gauges, OnlyTheInvadeLookHasPilesAndBumps)
{
    // The last argument picks the look. With true there is nothing to bump, and the command throws
    // instead of being ignored.
    EXPECT_THROW(sendCommand(*NodeBuilder::createGoldGauge(1, 1, true), gold_gauge::Bump), libp::error);

    Panel* gauge = put(NodeBuilder::createGoldGauge(1, 1, false));
    // Zero follows 2 so that the earlier pile has to disappear again, and 3 must show neither of
    // the two sprites.
    for (const int pile : {2, 0, 3}) {
        sendCommand(*gauge, gold_gauge::ShowPile, pile);
        EXPECT_EQ(displays(gauge, "lobby_bar_gems_a0.png"), pile == 0);
        EXPECT_EQ(displays(gauge, "lobby_bar_gems_c0.png"), pile == 2);
    }

    sendCommand(*gauge, gold_gauge::Bump);
    // The box jumps from scale to scale every 200 ms. The exact comparison works because each
    // value is set, not approached.
    for (const float scale : {1.1F, 0.9F, 1.F}) {
        stepAfter(200);
        EXPECT_EQ(sprite(gauge, "lobby_bar_box.png")->getScaleY(), scale);
    }
}

TEST_F(Gauges, AGoldRedrawBuildsANewLabelAndABumpStepsOnTheIconHolder)
{
    Panel* gauge = put(NodeBuilder::createGoldGauge(100, 5, false));
    Node* text = gauge->getChildren().at(3);
    ASSERT_EQ(text->getChildren().size(), 1U);
    // The reference keeps the first label alive through the redraw. Otherwise the new label could
    // be allocated at the same address, and the comparison of pointers would prove nothing.
    const engine::Ref<Node> first = text->getChildByTag(DisplayTag::Value);
    ASSERT_NE(first.get(), nullptr);
    sendCommand(*gauge, gold_gauge::Redraw);
    ASSERT_EQ(text->getChildren().size(), 1U);
    EXPECT_NE(text->getChildByTag(DisplayTag::Value), first.get());
    EXPECT_EQ(text->getChildByTag(DisplayTag::Value)->getScaleX(), 0.5F);

    Node* box = sprite(gauge, "lobby_bar_box.png");
    Node* holder = box->getParent();
    const std::size_t held = holder->getChildren().size();
    const std::size_t inBox = box->getChildren().size();
    // The bump adds one temporary child to the box's parent and none to the box itself. It is gone
    // after 600 ms, the length of the three scale steps.
    sendCommand(*gauge, gold_gauge::Bump);
    EXPECT_EQ(holder->getChildren().size(), held + 1);
    EXPECT_EQ(box->getChildren().size(), inBox);
    stepAfter(600);
    EXPECT_EQ(holder->getChildren().size(), held);
}

TEST_F(Gauges, TheLifeBarAlwaysKeepsOneStar)
{
    struct Case {
        int life, maximum, stars;
        float fill;
    };
    // The life shown may exceed the maximum, but the fill stops at 1 and the stars at 3. No life,
    // or a maximum of 0, still leaves one star.
    for (const Case& life : {Case{100, 100, 3, 1},
                             {65, 100, 2, 0.65F},
                             {0, 100, 1, 0},
                             {120, 100, 3, 1},
                             {0, 0, 1, 0},
                             {5, 0, 1, 0}}) {
        Panel* bar = NodeBuilder::createLifeBar(life.maximum);
        const Node* heart = sprite(bar, "icon_heart_ex.png");
        EXPECT_TRUE(heart->getChildren().empty()) << "the number is made by the first redraw";
        // Two redraws follow each other so that the second must replace or reuse the number: the
        // heart may hold one child, not two.
        sendCommand(*bar, life_bar::Redraw, life.maximum);
        sendCommand(*bar, life_bar::Redraw, life.life);
        EXPECT_EQ(heart->getChildren().size(), 1U);
        EXPECT_THAT(visibleTexts(*bar), ElementsAre(std::to_string(life.life)));
        EXPECT_NEAR(fill(bar, "play_lifebar_front.png"), life.fill, 0.001);
        EXPECT_EQ(std::ranges::count_if(sprites(bar, "play_lifebar_star.png"), &Node::isVisible), life.stars);
    }
}

TEST_F(Gauges, TheFuelSurfaceIsWidestAtTheBottlesBelly)
{
    Panel* bottle = NodeBuilder::createFuelBottle();
    const Node* surface = sprite(bottle, "play_fuel_surface.png");
    // Before the first redraw the bottle is empty: the surface has no width and the liquid's
    // window is 90 units down.
    EXPECT_EQ(surface->getScaleX(), 0);
    EXPECT_EQ(surface->getPosition(), Vec2{});
    EXPECT_EQ(sprite(bottle, "play_fuel_liquid.png")->getParent()->getParent()->getPosition().y, -90);
    for (const auto& [percent, width] :
         {std::pair{0, 0.F}, {20, 0.84375F}, {40, 1.F}, {65, 0.825F}, {90, 0.1F}}) {
        sendCommand(*bottle, fuel_bottle::Redraw, percent);
        EXPECT_NEAR(surface->getScaleX(), width, 0.001) << percent;
        // The surface rises 0.9 units per per cent from -45, so 40 per cent lies at -9, where the
        // width is greatest of those sampled.
        EXPECT_NEAR(surface->getPosition().y, 0.9 * percent - 45, 0.001);
    }
}

TEST_F(Gauges, TouchesReachTheirButtons)
{
    EXPECT_TRUE(presses(put(NodeBuilder::createGoldGauge(1, 1, true)), gold_gauge::GaugeButton));
    EXPECT_TRUE(presses(put(NodeBuilder::createSupplyBar(1, 1)), supply_bar::AddButton));
    EXPECT_TRUE(presses(put(NodeBuilder::createSpinCircle()), spin_circle::VideoButton));
}

TEST_F(Gauges, TheCapsuleCountsByTheWallClockAndStopsAtTheEnd)
{
    Panel* capsule = put(NodeBuilder::createUpgradingCapsule());
    const auto fillAfter = [&](long long wallMs) {
        // Each call moves the wall clock on from where the last one left it, so waits add up. The
        // step of 0 ms only lets the capsule read the new time.
        clock.setWallTime(libp::now() + wallMs);
        stepAfter(0);
        return fill(capsule, "lobby_capsule_c1.png");
    };
    sendCommand(*capsule, upgrading_capsule::ShowProgress, 50);
    // With 2000 ms gone of 1000 the countdown is already over, so it leaves the 50 per cent set
    // before.
    upgrading_capsule::startCountdown(*capsule, 1000, 2000);
    EXPECT_NEAR(fillAfter(0), 0.5, 0.001);
    upgrading_capsule::startCountdown(*capsule, 0, 0);
    EXPECT_NEAR(fillAfter(0), 0, 0.001);

    upgrading_capsule::startCountdown(*capsule, 60'000, 30'000);
    EXPECT_NEAR(fillAfter(0), 0.5, 0.001);
    EXPECT_NEAR(fillAfter(15'000), 0.75, 0.001);
    // 30 + 15 + 20 s is past the 60 s, so the bar keeps its last share of 0.75 and does not jump
    // to full.
    EXPECT_NEAR(fillAfter(20'000), 0.75, 0.001);
    // The share is taken in single precision: 31.8 s of a minute is 52.99996 per cent.
    upgrading_capsule::startCountdown(*capsule, 60'000, 31'800);
    // The fraction is dropped, leaving 52 whole per cent. The tolerance of 0.001 tells that from
    // 53.
    EXPECT_NEAR(fillAfter(0), 0.52, 0.001);

    sendCommand(*capsule, upgrading_capsule::HideProgress);
    EXPECT_FALSE(displays(capsule, "lobby_capsule_c1.png"));

    // Only a countdown of no length is kept out of the share: a negative one short of its end shows full.
    capsule = put(NodeBuilder::createUpgradingCapsule());
    // -2000 is less than -1000, so the countdown counts as running. The share is -2000 / -1000 =
    // 2, held down to 1.
    upgrading_capsule::startCountdown(*capsule, -1000, -2000);
    EXPECT_NEAR(fillAfter(0), 1, 0.001);
}

TEST_F(Gauges, ACountdownReadsItsDurationBeforeTheTimeElapsed)
{
    Panel* capsule = put(NodeBuilder::createUpgradingCapsule());
    // A duration of the wrong kind is what fails, though the time elapsed is missing too.
    EXPECT_THROW(sendCommand(*capsule, upgrading_capsule::StartCountdown, libp::DynamicList{5}),
                 std::bad_cast);
    // A long long passes as the duration, so the call gets as far as the missing second entry.
    EXPECT_THROW(sendCommand(*capsule, upgrading_capsule::StartCountdown, libp::DynamicList{5LL}),
                 std::out_of_range);
}

} // namespace

/*
 * Starts the reward and text effects on a node, steps the time and compares opacity, scale,
 * position and text with values worked out for that moment. Several effects return their length in
 * milliseconds, and some take a callback for their end. Most checks look just before and just
 * after a turning point, so the step lengths belong to the expected values and must change
 * together with them.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/effects/RewardEffects.h"
#include "builders/gauges/GoldGauge.h"
#include "engine/effects/ParticleSystem.h"
#include "game/rules/AppConst.h"
#include "services/tasks/DependentTask.h"
#include "ui/widgets/Panel.h"

#include <algorithm>
#include <utility>

using namespace engine;
using namespace AniBuilder;
using testing::ElementsAre;

namespace {

class Effects : public NodeFixture {
public:
    // The base class is complete before this initialiser runs, so put() can be used here, and each
    // test gets a node of its own.
    Node* node = put(Node::create());
};

TEST_F(Effects, ABlinkPeaksHalfWayAndASpinKeepsItsSense)
{
    Node* parent = put(Node::create());
    const Node* child = addGroup(*parent);
    EXPECT_EQ(playAnimationBlink(node, 100, 1000, 0.3F, 0.9F), Endless);
    playAnimationBlinkRecursively(parent, 100, 2000);
    playAnimationRotate(node, 100, 2000, false);

    // Less the delay of 100, 500 ms have passed. That is half of the first blink, at its peak: 0.9
    // * 255 gives 229. It is a quarter of the recursive blink, half way up at 127, and a quarter
    // turn, negative because the last argument is false.
    stepAfter(600);
    EXPECT_EQ(node->getOpacity(), 229);
    EXPECT_EQ(child->getOpacity(), 127);
    EXPECT_EQ(node->getRotation(), -90);
    // One full period is over, so the blink is back at its low value: 0.3 * 255 gives 76.
    stepAfter(500);
    EXPECT_EQ(node->getOpacity(), 76);
}

TEST_F(Effects, AConditionalBlinkEndsOnceAndOnlyBetweenPeriods)
{
    bool goOn = true;
    int endings = 0;
    playAnimationBlink(
        node, 0, 100, 0, 1, [&] { return goOn; }, [&] { ++endings; });
    play(210);
    goOn = false;
    // The clock stands at 290, inside the third period of 100 ms, so the condition is already
    // false but the blink must finish the period first.
    play(80);
    EXPECT_EQ(endings, 0);
    // Several more periods would fit into this time, which shows that the ending is reported once
    // and that the blink rests at its low value.
    play(250);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Effects, TextIsTypedALetterEvery50Ms)
{
    IFontLabel* label = addText(*node, FontId::Body, "old");
    // The missing task pointer is rejected before the label is touched, so the old text must
    // survive.
    EXPECT_ERROR(playAnimationPrintText(label, u"abc", nullptr),
                 "AniBuilder::playAnimationPrintText() Task should not be null!");
    EXPECT_EQ(label->getText(), u"old");

    DependentTask* task = nullptr;
    EXPECT_EQ(playAnimationPrintText(label, u"abc", &task), 150);
    EXPECT_NE(task, nullptr);
    // The first letter appears at once and the next ones at 50 and 100 ms. The looks at 40, 80,
    // 120 and 160 ms therefore find one, two, three and still three letters.
    for (const char16_t* typed : {u"a", u"ab", u"abc", u"abc"}) {
        stepAfter(40);
        EXPECT_EQ(label->getText(), typed);
    }
    EXPECT_EQ(label->getUserData(), 3);
}

TEST_F(Effects, BubblesOvershootAndEndExactly)
{
    const auto scaleAfter = [this](int ms) {
        stepAfter(ms);
        return node->getScaleX();
    };
    playAnimationBubbleAppear(node, 500);
    EXPECT_FLOAT_EQ(scaleAfter(200), 0.9F);
    EXPECT_FLOAT_EQ(scaleAfter(200), 1.2F);
    // The step goes 100 ms past the end, and the scale is compared exactly: the effect must finish
    // on 1 itself and not near it.
    EXPECT_EQ(scaleAfter(200), 1);
    // Disappearing mirrors appearing: 100 ms here matches 400 ms there, and 300 ms matches 200 ms.
    playAnimationBubbleDisappear(node, 500);
    EXPECT_FLOAT_EQ(scaleAfter(100), 1.2F);
    EXPECT_FLOAT_EQ(scaleAfter(200), 0.9F);
    EXPECT_EQ(scaleAfter(300), 0);
}

TEST_F(Effects, NumbersFloatUpWithTheirSignAndGo)
{
    using enum FloatingTextType;
    // The sign of a zero depends on the type: gold shows +0 and a heart -0. Other values show
    // their own sign.
    for (const auto& [value, type] : {std::pair{0, Gold}, {0, Heart}, {-3, Fuel}, {7, TextOnly}, {2, Ruby}})
        playAnimationFloatingText(node, {10, 20}, value, type);
    EXPECT_ERROR(playAnimationFloatingText(node, {}, 1, FloatingTextType{5}),
                 "AniBuilder::playAnimationFloatingText()");
    EXPECT_THAT(visibleTexts(*node), ElementsAre("+0", "-0", "-3", "+7", "+2"));

    // Half of the life of one second: the text has risen by 50 from y 20 and its icon is at half
    // opacity.
    stepAfter(500);
    EXPECT_EQ(node->getChildren()[0]->getPosition(), (Vec2{10, 70}));
    EXPECT_EQ(sprite(node, "icon_gold.png")->getOpacity(), 127);
    stepAfter(500);
    EXPECT_TRUE(node->getChildren().empty());
}

TEST_F(Effects, AtMostThirtyCoinsFlyWhileTheGaugeDrainsAndEachShowsItsShare)
{
    struct Case {
        int amount, coins;
        std::vector<std::string> numbers;
    };
    const auto repeated = [](int count, const std::string& number) {
        return std::vector<std::string>(count, number);
    };
    // The cases fit the smallest share that needs at most 30 coins, with the remainder left off
    // the labels. For 100, a share of 3 would need 33 coins, so it is 4 with 25 coins; for 1000, a
    // share of 33 gives 30 coins.
    for (const Case& gold : {Case{30, 30, repeated(30, "+1")},
                             {31, 15, repeated(15, "+2")},
                             {100, 25, repeated(25, "+4")},
                             {1000, 30, repeated(30, "+33")},
                             {1, 1, {"+1"}},
                             {0, 0, {}},
                             {-5, 0, {}}}) {
        Panel* gauge = put(NodeBuilder::createGoldGauge(2000, 1000, true));
        bool done = false;
        const int ms =
            playAnimationGoldAbsorb(node, gauge, {}, {300, 200}, {0, -80}, gold.amount, [&] { done = true; });
        // Each coin adds 34 ms to a fixed 400, so 30 coins take 1420 ms. Without coins the 400 ms
        // remain, and the gauge still drains and the callback still runs.
        EXPECT_EQ(ms, gold.coins * 34 + 400);

        std::vector<std::string> numbers;
        std::vector<engine::Ref<Node>> seen;
        // Small steps catch each number soon after it appears, while it is still near its start.
        // The loop stops just short of the end, so the callback must not have run yet.
        for (int passed = 0; passed < ms - 20; passed += 10) {
            stepAfter(10);
            for (Node* child : node->getChildren()) {
                if (std::ranges::find(seen, child, &engine::Ref<Node>::get) != seen.end())
                    continue;
                // Keeping a reference stops a later node from reusing the address of a removed one
                // and being taken for already seen.
                seen.emplace_back(child);
                if (const auto texts = visibleTexts(*child); !texts.empty()) {
                    numbers.insert(numbers.end(), texts.begin(), texts.end());
                    EXPECT_EQ(child->getPosition().x, 300);
                    // The start is 200 - 80 = 120; the tolerance covers the little a number can
                    // rise within one step.
                    EXPECT_NEAR(child->getPosition().y, 120, 1.5);
                }
            }
        }
        EXPECT_FALSE(done);
        EXPECT_THAT(visibleTexts(*gauge), ElementsAre("0/2000"));
        EXPECT_EQ(numbers, gold.numbers) << gold.amount;
        // Long enough for the last numbers, which float for a second, to go as well.
        play(1100);
        EXPECT_TRUE(done);
        EXPECT_TRUE(node->getChildren().empty());
    }
}

TEST_F(Effects, DeadStockFliesOffEvenIfItsContainerGoes)
{
    Node* container = put(Node::create());
    for (int i = 0; i < 3; ++i)
        addSprite(*container, "icon_gold.png");
    EXPECT_EQ(playAnimationDeadStock(node, container, {300, 0}, {0, -80}, 2), 352);
    // The container goes while the effect is under way, so the pieces and their numbers must not
    // depend on it.
    container->removeFromParent();

    play(360);
    const std::string worth = "+" + std::to_string(AppConst::ValueDeadStockGold(2, 1));
    EXPECT_THAT(visibleTexts(*node), ElementsAre(worth, worth, worth));
    EXPECT_TRUE(sprites(node, "icon_gold.png").empty());
}

TEST_F(Effects, TheExtraGoldBannerLandsInFullViewHoweverSlowTheFrames)
{
    playAnimationExtraGold(node, {0, 50}, 49);
    const Node* banner = sprite(node, "play_clear_extra_frame.png");
    stepAfter(290);
    EXPECT_EQ(banner->getOpacity(), 0);
    stepAfter(20);
    EXPECT_GT(banner->getPosition().y, 240);

    // The banner must hold its exact end values after one long step, with no rest of the movement
    // left over.
    stepAfter(800);
    EXPECT_EQ(banner->getOpacity(), Opaque);
    EXPECT_EQ(banner->getPosition().y, 50);
    EXPECT_EQ(banner->getScaleY(), 1);
    EXPECT_EQ(all<ParticleSystem>(node).size(), 1U);
}

// A task attached to a flying piece would be tied to the life of that piece, so the tasks have to
// sit elsewhere below the node.
TEST_F(Effects, TheTasksOfARewardRunOnItsParentAndNotOnThePiecesThatFly)
{
    Panel* gauge = put(NodeBuilder::createGoldGauge(2000, 1000, true));
    Node* container = put(Node::create());
    addSprite(*container, "icon_ruby.png");
    playAnimationGoldAbsorb(node, gauge, {}, {300, 200}, {}, 2, {});
    playAnimationDeadStock(node, container, {300, 0}, {}, 2);
    playAnimationExtraGold(node, {0, 50}, 9);
    int passed = 0;
    for (const int ms : {0, 100, 200, 250, 1100}) {
        // The list holds moments, not step lengths; exchange() returns the previous moment while
        // storing the new one, which gives steps of 0, 100, 100, 50 and 850.
        stepAfter(ms - std::exchange(passed, ms));
        for (const char* frame : {"icon_gold_floating.png", "icon_ruby.png", "play_clear_extra_frame.png"})
            for (const Node* piece : sprites(node, frame))
                for (const Node* child : piece->getChildren())
                    EXPECT_EQ(dynamic_cast<const DependentTask*>(child), nullptr) << frame << " at " << ms;
    }
    // Without this check the loop above would also pass if no tasks existed at all.
    EXPECT_FALSE(all<DependentTask>(node).empty());
}

TEST_F(Effects, AFireworkBurstsAndRemovesItself)
{
    EXPECT_EQ(playAnimationFirework(node, {}), 600);
    play(300);
    EXPECT_EQ(all<ParticleSystem>(node).at(0)->getParticleCount(), 40);
    play(350);
    EXPECT_TRUE(node->getChildren().empty());
}

TEST_F(Effects, TheSparkRunsClockwiseRoundASquareWithCutCorners)
{
    playAnimationRotatingParticle(node, {}, 69, 55);
    const auto trail = sprites(node, "dlg_mine_icon_frame_ptc.png");
    // A stop every 250 ms, with y pointing up: lower right, bottom, lower left, left. The corners
    // lie at 48.79 and not at 55 because they are cut.
    const std::array<Vec2, 4> way{{{48.79F, -48.79F}, {0, -55}, {-48.79F, -48.79F}, {-55, 0}}};
    for (const Vec2 point : way) {
        stepAfter(250);
        EXPECT_NEAR((trail.at(0)->getPosition() - point).size(), 0, 0.01);
    }
    // The fifth sprite of the trail is now where the first one was 750 ms earlier.
    EXPECT_NEAR((trail.at(4)->getPosition() - way[0]).size(), 0, 0.01);
    EXPECT_EQ(trail[0]->getParent()->getUserData(), 16);
}

} // namespace

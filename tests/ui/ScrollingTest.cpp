/*
 * Drives the paging carousel, the scrolling list and its indicator with simulated drags, then
 * compares positions after a counted number of frames. A drag moves the content directly; what
 * follows, be it settling on a page, gliding or springing back from an edge, happens in the frames
 * stepped afterwards. Many checks therefore look once right after the drag and again when a second
 * has passed. The widgets stand in the middle of the screen, where drags start.
 */
#include "support/ErrorMatchers.h"
#include "support/UiFixture.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Pivot.h"
#include "ui/widgets/ScrollViewIndicator.h"

using namespace engine;
using libp::Orientation;

namespace {

constexpr Vec2 Middle = EngineFixture::DesignSize.center();
constexpr float Page = 840;

class Scrolling : public TouchFixture {
public:
    Pivot& showCarousel(int index, bool loop = false, Orientation orientation = Orientation::Horizontal)
    {
        std::vector<Node*> pages(10);
        // A page is 840 wide in a window of 892, so at rest it sits at (892 - 840) / 2 = 26 and
        // its neighbours show at both sides.
        std::ranges::generate(pages, [] { return libgx::createRectangle({Page, 638}, colors::Red); });
        Pivot* pivot = show(Pivot::create({892, 638}, {Page, 638}, orientation, index, loop, pages));
        pivot->setPosition(Middle);
        return *pivot;
    }

    ScrollView& showList(Size contentSize, Vec2 position)
    {
        // The position is that of the content's lower left corner in the window. Along an axis
        // where the content is larger it may rest between window size minus content size and 0,
        // for example -1400 to 0 for a width of 2000.
        ScrollView* view =
            show(ScrollView::create({600, 400}, libgx::createRectangle(contentSize, colors::Red), position));
        view->setPosition(Middle);
        return *view;
    }

    /// Puts a large button in the middle of the screen, and expects taps to reach it and drags not to.
    void expectOnlyTapsPassThrough(ContainerNode& container, Node& content)
    {
        // The content may be scrolled, so the middle of the screen is converted to its coordinates
        // to get the button under the finger.
        addControl(container, 1, content, Button::create(Size{300, 300}), at(content.toNodeSpace(Middle)));
        int clicks = 0;
        onClick(container, 1, [&] { ++clicks; });
        // The two drags differ by one unit in height, and the limit between a tap and a drag lies
        // between them.
        drag(Middle, Middle + Vec2(-10, 9));
        EXPECT_EQ(clicks, 1);
        drag(Middle, Middle + Vec2(-10, 10));
        EXPECT_EQ(clicks, 1);
        // The drag must also release the button that it pressed on its way down.
        EXPECT_FALSE(marked<Button>(container, 1).isPressed());
    }
};

TEST_F(Scrolling, ACarouselSettlesOnThePageThatTheDragAsksFor)
{
    struct Case {
        int from;
        float distance;
        int to;
    };
    Pivot& pivot = showCarousel(3);
    EXPECT_EQ(pivot.getPivotNode(3)->getPosition(), Vec2(26, 0));
    // The window reaches 446 to each side: at 440 the neighbouring page shows, at 450 everything
    // is clipped.
    EXPECT_TRUE(shows(Middle - Vec2(440, 0), colors::Red));
    EXPECT_TRUE(shows(Middle - Vec2(450, 0), colors::Black));

    // A drag of 200 turns the page although it is less than a quarter of one, but 60 does not.
    // Longer drags go to the nearest page: 900 is 1.07 pages and moves by one, 1300 is 1.55 and
    // moves by two. At the first and last page there is nowhere further to go.
    for (const auto [from, distance, to] : {Case{2, -200, 3},
                                            {2, -60, 2},
                                            {2, -500, 3},
                                            {2, -900, 3},
                                            {2, -1300, 4},
                                            {2, 200, 1},
                                            {0, 600, 0},
                                            {9, -200, 9}}) {
        pivot.setPivotIndex(from);
        drag(Middle, Middle + Vec2(distance, 30));
        EXPECT_EQ(pivot.getPivotIndex(), to) << distance;
        stepFor(1);
        EXPECT_EQ(pivot.getPivotNode(to)->getPosition(), Vec2(26, 0)) << distance;
        // The part of the drag across the axis stays in the pivot's position, though the page
        // itself rests at 0.
        EXPECT_EQ(pivot.getPivotPos().y, 30) << distance;
    }
    EXPECT_EQ(pivot.getPivotNormalizedPos(), -1);
}

TEST_F(Scrolling, ACarouselClosesAQuarterOfTheGapEachFrameOfAnyLength)
{
    Pivot& pivot = showCarousel(0);
    drag(Middle, Middle - Vec2(200, 0));
    // The goal is -840. From -200 the gap is 640, a quarter of which leads to -360; then 480 is
    // left, which leads to -480. Frames of 1 and of 100 milliseconds count the same.
    step(1, 0.001F);
    EXPECT_EQ(pivot.getPivotPos().x, -360);
    step(1, 0.1F);
    EXPECT_EQ(pivot.getPivotPos().x, -480);
}

TEST_F(Scrolling, ALoopingCarouselComesToRestAcrossItsSeam)
{
    Pivot& pivot = showCarousel(0, true);
    // The last drag is about two pages back from page 1, over the seam to page 9.
    for (const auto& [distance, page] : {std::pair{200.F, 9}, {-200.F, 0}, {-200.F, 1}, {1700.F, 9}}) {
        drag(Middle, Middle + Vec2(distance, 0));
        EXPECT_EQ(pivot.getPivotIndex(), page);
        stepFor(1);
        EXPECT_EQ(pivot.getPivotNode(page)->getPosition(), Vec2(26, 0));
    }
    // A loop has no ends between which a position could be normalized.
    EXPECT_THAT([&] { pivot.getPivotNormalizedPos(); }, FailsWith("Not supported"));
}

TEST_F(Scrolling, AVerticalCarouselStopsAtItsEnds)
{
    Pivot& pivot = showCarousel(1, false, Orientation::Vertical);
    // The first flick goes from page 1 to page 0, the second pushes against the end and has to
    // come back.
    for (int flick = 0; flick < 2; ++flick) {
        drag(Middle, Middle + Vec2(0, 200));
        stepFor(1);
        EXPECT_EQ(pivot.getPivotPos(), Vec2());
    }
}

TEST_F(Scrolling, TapsReachTheWidgetsOfACarousel)
{
    Pivot& pivot = showCarousel(2);
    expectOnlyTapsPassThrough(pivot, *pivot.getPivotNode(2));
}

TEST_F(Scrolling, TapsReachTheWidgetsOfAList)
{
    ScrollView& view = showList({600, 3000}, {0, -1000});
    expectOnlyTapsPassThrough(view, *view.getContentNode());
}

TEST_F(Scrolling, AListFollowsTheFingerOnlyWhereItIsLargerAndSpringsBack)
{
    const Node& content = *showList({2000, 400}, {0, 0}).getContentNode();
    drag(Middle, Middle + Vec2(100, 80));
    EXPECT_EQ(content.getPosition(), Vec2(100, 0));
    step(2);
    // Each frame keeps 0.85 of the overshoot: 100, 85, 72.25.
    EXPECT_FLOAT_EQ(content.getPosition().x, 72.25F);
    stepFor(1);
    EXPECT_EQ(content.getPosition(), Vec2());
    EXPECT_TRUE(shows(Middle + Vec2(310, 0), colors::Black));

    // This would end at -1500, beyond the limit of 600 - 2000 = -1400.
    drag(Middle, Middle - Vec2(1500, 0));
    stepFor(1);
    EXPECT_EQ(content.getPosition(), Vec2(-1400, 0));
}

TEST_F(Scrolling, ATurnedListShowsItsContentOnlyInsideItsWindow)
{
    // The clipping has to turn with the list; clipping to an upright box would let the second
    // point show red.
    showList({2000, 2000}, {-800, -800}).setRotation(45);
    EXPECT_TRUE(shows(Middle + Vec2(0, 150), colors::Red));
    // Inside the window's upright bounds, but outside the window itself.
    EXPECT_TRUE(shows(Middle + Vec2(250, 250), colors::Black));
}

TEST_F(Scrolling, AListGlidesByItsLastTwelveMovesFor300Milliseconds)
{
    const Node& content = *showList({3000, 3000}, {-2000, -2000}).getContentNode();
    // Fifteen moves of 10 units end at -1850. The glide then adds about 110 across and 165
    // upwards, and is over after 300 frames of a millisecond.
    drag(Middle, Middle + Vec2(150, 150), 15);
    step(300, 0.001F);
    const Vec2 end = content.getPosition();
    EXPECT_NEAR(end.x, -1850 + 110, 2);
    EXPECT_NEAR(end.y, -1850 + 165, 2);
    stepFor(1);
    EXPECT_EQ(content.getPosition(), end);
}

TEST_F(Scrolling, AGlideOverTheEdgeReturns)
{
    const Node& content = *showList({600, 3000}, {0, -220}).getContentNode();
    // The drag itself stops at -30, so it is the glide that crosses the edge at 0.
    drag(Middle, Middle + Vec2(0, 190));
    step(5);
    EXPECT_GT(content.getPosition().y, 0);
    stepFor(1);
    EXPECT_EQ(content.getPosition().y, 0);
}

TEST_F(Scrolling, AListPassesMovesOnWhenAskedTo)
{
    ScrollView& view = showList({600, 400}, {0, 0});
    int moves = 0;
    TouchHandler handler;
    handler.on_moved += [&](Node*, Vec2) { ++moves; };
    addControl(view, 1, *view.getContentNode(),
               InteractiveNode::create(handler, [](Node*, Vec2) { return true; }));
    // These two moves must not be counted; the three of the next drag, made after the switch, are.
    drag(Middle, Middle + Vec2(50, 0), 2);
    view.setTouchMoveEvent(true);
    drag(Middle, Middle + Vec2(50, 0), 3);
    EXPECT_EQ(moves, 3);
}

TEST_F(Scrolling, TheIndicatorAppearsWithAMoveAndFadesWithinASecond)
{
    ScrollView& view = showList({600, 1600}, {0, -1200});
    auto* indicator =
        show(ScrollViewIndicator::create(&view, {255, 255, 255, 200}, Orientation::Vertical, {8, 400}));
    const Node& bar = *indicator->getChildren().at(0);
    step();
    // The bar's share of its track is that of the window in the content: 400 * 400 / 1600 = 100.
    EXPECT_EQ(bar.getContentSize(), Size({8, 100}));
    EXPECT_EQ(bar.getOpacity(), 0);

    drag(Middle, Middle + Vec2(0, 600), 1);
    step();
    // The content is at -600, so the bar starts at 600 / 1600 * 400 = 150, and its middle is at
    // 200.
    EXPECT_EQ(bar.getPosition(), Vec2(0, 200));
    EXPECT_EQ(bar.getOpacity(), 200);
    stepAfter(500);
    EXPECT_EQ(bar.getOpacity(), 150);
    stepAfter(500);
    EXPECT_EQ(bar.getOpacity(), 0);

    view.getContentNode()->setContentSize({600, 400});
    // The content now fits the window, and rebinding leaves no bar at all.
    indicator->rebind();
    step();
    EXPECT_TRUE(indicator->getChildren().empty());
}

TEST_F(Scrolling, AHorizontalBarIsPlacedWhenTheContentMovesAndStartsHidden)
{
    ScrollView& view = showList({2400, 400}, {-600, 0});
    auto* indicator =
        show(ScrollViewIndicator::create(&view, {255, 255, 255, 200}, Orientation::Horizontal, {400, 8}));
    const Node* bar = indicator->getChildren().at(0);
    step();
    EXPECT_EQ(bar->getContentSize(), Size({100, 8}));
    EXPECT_EQ(bar->getPosition(), Vec2(150, 0));
    EXPECT_EQ(bar->getOpacity(), 0);

    view.getContentNode()->setPosition({0, 0});
    step();
    EXPECT_EQ(bar->getPosition(), Vec2(50, 0));
    EXPECT_EQ(bar->getOpacity(), 200);

    // The content has not moved since the old bar last saw it: the new bar waits, hidden, for its next move.
    indicator->rebind();
    // Rebinding makes a new bar, so the pointer has to be fetched again.
    bar = indicator->getChildren().at(0);
    step();
    EXPECT_EQ(bar->getPosition(), Vec2());
    EXPECT_EQ(bar->getOpacity(), 0);
    view.getContentNode()->setPosition({-1800, 0});
    step();
    EXPECT_EQ(bar->getPosition(), Vec2(350, 0));
    EXPECT_EQ(bar->getOpacity(), 200);
}

TEST_F(Scrolling, ContentPlacedInsideTheEdgesAfterAReturnStaysWhereItWasPut)
{
    Node& content = *showList({2000, 400}, {0, 0}).getContentNode();
    drag(Middle, Middle + Vec2(100, 0));
    stepFor(1);
    ASSERT_EQ(content.getPosition(), Vec2());
    // A return to the edge that was still active would pull the content from here back to 0.
    content.setPosition({-500, 0});
    step();
    EXPECT_EQ(content.getPosition(), Vec2(-500, 0));
}

} // namespace

#include "foundation/geometry/Segment.h"

#include "foundation/containers/StandardContainerRef.h"
#include "foundation/geometry/Circle.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

using namespace libp;
using PointF = Point<float>;
using Points = std::vector<PointF>;

TEST(Line, AVerticalLineKeepsItsPositionAndDirection)
{
    const Line up(PointF(2, 0), PointF(2, 5));
    EXPECT_EQ(std::pair(up.slope, up.intercept), std::pair(10000.0f, 2.0f));
    EXPECT_EQ(Line(PointF(2, 5), PointF(2, 0)).slope, -10000);
    const Line point(PointF(2, 3), PointF(2, 3));
    EXPECT_EQ(std::pair(point.slope, point.intercept), std::pair(-10000.0f, 2.0f));
    EXPECT_TRUE(up.contains(2, 77));

    bool ok = true;
    EXPECT_EQ(up.get(1, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_ERROR(up.get(1), "Line::get() slope is infinity!");
    EXPECT_ERROR(up.get(1, nullptr), "Line::get() result pointer is null!");
}

TEST(Line, OneTooSteepForASlopeStillPassesThroughItsPoint)
{
    EXPECT_TRUE(Line(PointF(3, 0), PointF(3.001f, 100)).contains(3, 0));
}

TEST(Line, CrossesAndMeasures)
{
    const Line diagonal(1, 0);
    const Line vertical(Line::VerticalSlope, 3);
    EXPECT_EQ(diagonal.getIntersectsPoint(Line(-1, 2)), PointF(1, 1));
    EXPECT_EQ(diagonal.getIntersectsPoint(vertical), PointF(3, 3));
    EXPECT_EQ(vertical.getIntersectsPoint(diagonal), PointF(3, 3));
    EXPECT_ERROR(diagonal.getIntersectsPoint(Line(1.00005f, 1)),
                 "Line::getIntersectsPoint() slope is identical!");

    EXPECT_TRUE(diagonal.contains(1, 1.00009f));
    EXPECT_FALSE(diagonal.contains(1, 1.0002f));
    EXPECT_FLOAT_EQ(Line(0, 0).getVerticalDist({0, 2}), 2);
    EXPECT_FLOAT_EQ(vertical.getVerticalDist({0, 2}), 3);
    EXPECT_FLOAT_EQ(diagonal.getVerticalDist({0, 2}), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(Line(-1, 0).getVerticalDist({0, 2}), std::sqrt(2.0f));
}

TEST(Segment, KnowsItsEndsButDoesNotContainThem)
{
    const PointF low(1, 1);
    const PointF shift(2, 3);
    for (const PointF high : Points{{3, 1}, {1, 3}, {4, 5}, {4, -3}}) {
        const Segment segment(low, high);
        const PointF middle = (low + high) * 0.5f;
        EXPECT_EQ(segment.getVertices(), std::pair(high, low));
        EXPECT_EQ(Segment(high, low).getVertices(), std::pair(high, low));
        EXPECT_EQ(segment.move(shift).getVertices(), std::pair(high + shift, low + shift));
        EXPECT_TRUE(segment.containsPoint(middle.x, middle.y));
        EXPECT_FALSE(segment.containsPoint(middle.x + 0.1f, middle.y + 0.2f));
    }
    EXPECT_FALSE(Segment(low, {3, 1}).containsPoint(3, 1));
}

TEST(Segment, OnlyAVerticalKeyDependsOnTheDirection)
{
    EXPECT_EQ(Segment({0, 0}, {2, 1}).hash(), Segment({2, 1}, {0, 0}).hash());
    EXPECT_EQ(Segment({-1, 0}, {-1, 2}).hash(), 0xFF9C'7FFF'0064'FF9Cu);
    EXPECT_EQ(Segment({-1, 2}, {-1, 0}).hash(), 0xFF9C'8000'0064'FF9Cu);
}

TEST(Segment, TouchingIsNotCrossing)
{
    const Segment rising({0, 0}, {2, 2});
    bool ok = false;
    EXPECT_EQ(rising.getIntersectsPoint(Segment({0, 2}, {2, 0}), &ok), PointF(1, 1));
    EXPECT_TRUE(ok);
    for (const Segment& other : {Segment({1, 1}, {1, 3}), Segment({2, 0}, {2, 3}), rising}) {
        EXPECT_EQ(rising.getIntersectsPoint(other, &ok), PointF());
        EXPECT_FALSE(ok);
    }
    EXPECT_ERROR(rising.getIntersectsPoint(rising, nullptr),
                 "Segment::getIntersectsPoint() result pointer is null!");
}

TEST(Segment, ARayMeetsTheNearestFirst)
{
    std::vector<Segment> walls;
    for (const float x : {7.0f, 1.0f, 12.0f, 3.0f})
        walls.emplace_back(PointF(x, -1), PointF(x, 1));

    Points crossings;
    for (const auto& hit : Segment::rayCast({0, 0}, {10, 0}, walls))
        crossings.push_back(hit.second);
    EXPECT_EQ(crossings, (Points{{1, 0}, {3, 0}, {7, 0}}));
    EXPECT_EQ(Segment({0, 0}, {10, 0}).rayCastCount(walls), 3);
}

TEST(Segment, APolygonMustBeClosed)
{
    const auto polygon = [](const Points& points) { return Segment::getPolygonFromPoints(points); };
    const auto triangle = polygon({{0, 0}, {1, 0}, {0, 1}, {0, 0}});
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_EQ(triangle.back().origin(), PointF(0, 0.5f));

    const std::string name = "Segment::getPolygonFromPoints() ";
    EXPECT_ERROR(polygon({}), name + "list is empty!");
    EXPECT_ERROR(polygon({{0, 0}, {1, 0}, {0, 0}}),
                 name + "count of points should be greater than 3. (minimal requirement to make triangle)");
    EXPECT_ERROR(polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                 name + "first point and last point should be identical.");
}

TEST(Circle, HasTwoOneOrNoHeightsAtAnX)
{
    const Circle circle{{1, 2}, 5};
    const std::pair<float, std::vector<float>> cases[]{
        {1, {7, -3}}, {4, {6, -2}}, {6, {2}}, {-4, {2}}, {6.5f, {}}};
    for (const auto& [x, heights] : cases)
        EXPECT_EQ(circle.get(x), heights) << x;
}

TEST(Circle, MeetsALineTwiceOnceOrNever)
{
    const Circle circle{{1, 2}, 5};
    const std::pair<Line, Points> cases[]{{Line(0, 2), {{6, 2}, {-4, 2}}},
                                          {Line(1, 2), {{4, 6}, {-3, -1}}},
                                          {Line(0, 7), {{1, 7}}},
                                          {Line(0, 8), {}},
                                          {Line(Line::VerticalSlope, 4), {{4, 6}, {4, -2}}},
                                          {Line(Line::VerticalSlope, 6), {{6, 2}}}};
    for (const auto& [line, crossings] : cases)
        EXPECT_EQ(circle.getIntersectsPoint(line), crossings);
}

TEST(Circle, ATangentKeepsTheSignOfAZero)
{
    // A zero keeps its sign, which shows when it is written as text ("-0.00").
    const std::vector<float> top = Circle{{1, -0.0f}, 1}.get(2);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(std::signbit(top[0]));
    const Points touch = Circle{{0, 0}, 1}.getIntersectsPoint(Line(0, 1));
    ASSERT_EQ(touch, (Points{{0, 1}}));
    EXPECT_TRUE(std::signbit(touch[0].x));
}

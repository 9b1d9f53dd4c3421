#include "foundation/geometry/AStarField.h"

#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

using namespace libp;

namespace {

using Route = std::forward_list<Point<int>>;
using Step = std::pair<Point<int>, Point<int>>;

/// '#' is blocked and '>' can only be entered from the left. The first row is y = 0.
struct Grid : IAStarFieldChecker {
    Grid(std::initializer_list<std::string> rows) : rows(rows) {}

    bool isBlocked(Point<int> p) override { return rows.at(p.y).at(p.x) == '#'; }
    bool isPassable(Point<int> from, Point<int> to) override
    {
        ++stepsAsked;
        asked.emplace_back(from, to);
        return rows[to.y][to.x] != '>' || from.x < to.x;
    }

    std::vector<std::string> rows;
    int stepsAsked = 0;
    std::vector<Step> asked;
};

} // namespace

TEST(AStarField, GoesDiagonallyButNeverCutsACorner)
{
    Grid open{"...", "...", "..."};
    AStarField field(3, 3, open);
    ASSERT_TRUE(field.findPath({0, 0}, {2, 2}));
    EXPECT_EQ(field.getRoute(), (Route{{0, 0}, {1, 1}, {2, 2}}));

    open.rows[0] = ".#.";
    ASSERT_TRUE(field.findPath({0, 0}, {2, 0}));
    EXPECT_EQ(field.getRoute(), (Route{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

TEST(AStarField, AClosedNeighbourRulesOutTheDiagonalsBesideIt)
{
    Grid open{".....", "....."};
    AStarField field(5, 2, open);
    ASSERT_TRUE(field.findPath({0, 0}, {4, 0}));
    EXPECT_EQ(field.getRoute(), (Route{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));

    // (1, 0) is expanded once (0, 0) is closed: the step back is asked about before the closed set is, and
    // the diagonal beside it is never tried.
    EXPECT_THAT(open.asked, testing::Contains(Step{{1, 0}, {0, 0}}));
    EXPECT_THAT(open.asked, testing::Not(testing::Contains(Step{{1, 0}, {0, 1}})));
}

TEST(AStarField, AFailedSearchKeepsTheLastRoute)
{
    Grid corridor{".>.#."};
    AStarField field(5, 1, corridor);
    ASSERT_TRUE(field.findPath({0, 0}, {2, 0}));

    for (const int goal : {0, 3, 4, 5, -1})
        EXPECT_FALSE(field.findPath({2, 0}, {goal, 0})) << goal;
    EXPECT_EQ(field.getRoute(), (Route{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(AStarField, RefusesABadEndWithoutAskingForASingleStep)
{
    Grid walled{"...", ".##", ".#."};
    AStarField field(3, 3, walled);
    for (const auto& [start, goal] : {std::pair<Point<int>, Point<int>>{{-1, 0}, {0, 0}},
                                      {{0, 0}, {0, 3}},
                                      {{0, 0}, {1, 1}},
                                      {{1, 2}, {0, 0}}}) {
        EXPECT_FALSE(field.findPath(start, goal));
        EXPECT_EQ(walled.stepsAsked, 0);
    }

    EXPECT_FALSE(field.findPath({0, 0}, {2, 2}));
    EXPECT_GT(walled.stepsAsked, 0);
    EXPECT_TRUE(field.findPath({2, 0}, {2, 0}));
    EXPECT_EQ(field.getRoute(), (Route{{2, 0}}));
}

TEST(AStarField, AStepCostsItsLengthAndTheEstimateCountsBlocks)
{
    EXPECT_EQ(AStarField::euclideanDist({1, 1}, 100), 141);
    EXPECT_EQ(AStarField::euclideanDist({1, 0}, 100), 100);
    EXPECT_EQ(AStarField::euclideanDist({-3, 4}, 10), 50);
    EXPECT_EQ(AStarField::manhattanDist({-2, 3}, 100), 500);
}

TEST(AStarNodeSet, OffersTheCheapestAndThenTheOldest)
{
    AStarNodeSet nodes;
    for (int x = 0; x < 3; ++x)
        nodes.addToOpenSet(nodes.retainNode(nullptr, {x, 0}, 100, 100));
    nodes.renewNode(nullptr, {2, 0}, 100, 50, 200);
    EXPECT_ERROR(nodes.removeNode(200, {2, 0}),
                 "AStarNodeSet::removeNode() matching point not found. cost: 200, p: (2, 0) ");

    for (const int x : {2, 0, 1}) {
        EXPECT_EQ(nodes.getNextNode()->pos.x, x);
        nodes.moveToClosedSet(nodes.getNextNode());
    }
    EXPECT_THROW(nodes.removeNode({0, 0}), std::out_of_range);
}

TEST(AStarNodeSet, ReusesOnlyANodeThatWasOutOfTheCostOrder)
{
    AStarNodeSet nodes;
    AStarNode* closed = nodes.retainNode(nullptr, {0, 0}, 100, 100);
    nodes.addToOpenSet(closed);
    nodes.moveToClosedSet(closed);
    AStarNode* dropped = nodes.retainNode(closed, {1, 0}, 100, 100);
    EXPECT_NE(dropped, closed) << "a closed node is still the parent of later ones";

    nodes.addToOpenSet(dropped);
    nodes.removeNode(200, {1, 0});
    nodes.removeNode({1, 0});
    AStarNode* reused = nodes.retainNode(closed, {2, 0}, 1, 2);
    EXPECT_EQ(reused, dropped);
    EXPECT_EQ(reused->pos, Point(2, 0));
    EXPECT_EQ(reused->cost(), 3);
}

/*
 * Builds bridges directly from two facing segments, without a map, and checks their geometry and
 * lookups. Most tests use the cell from (3, 3) to (4, 4), with y growing upwards. Arms are
 * numbered right, top, left, bottom.
 */
#include "game/board/BridgeObject.h"

#include "game/board/CharacterObject.h"
#include "support/BoardPlay.h"

namespace {

using Point = libp::Point<float>;
using testing::ElementsAre;
using testing::Pair;

// Takes the lower or left end first, but expects the vertices the other way round: IsSide(4, 3, 4,
// 4) matches the pair (4, 4), (4, 3).
auto IsSide(float x0, float y0, float x1, float y1)
{
    return Pair(IsAt(x1, y1), IsAt(x0, y0));
}

TEST(BridgeObject, TakesItsCellAndItsArmsFromTheTwoPiecesAcrossIt)
{
    const BridgeObject bridge(libp::Segment({3, 4}, {4, 4}), libp::Segment({3, 3}, {4, 3}));

    EXPECT_TRUE(bridge.horizontal);
    EXPECT_THAT(bridge.corners, ElementsAre(IsAt(4, 4), IsAt(3, 4), IsAt(4, 3), IsAt(3, 3)));
    EXPECT_THAT(bridge.centre, IsAt(3.5, 3.5));

    std::vector<std::pair<Point, Point>> arms;
    for (int number = 0; number < BridgeObject::ArmCount; ++number)
        arms.push_back(bridge.armShape(number).getVertices());
    EXPECT_THAT(arms,
                ElementsAre(IsSide(4, 3, 4, 4), IsSide(3, 4, 4, 4), IsSide(3, 3, 3, 4), IsSide(3, 3, 4, 3)));

    // The same cell given by its left and right sides: only `horizontal` may differ, while each
    // arm number keeps its shape.
    const BridgeObject upright(libp::Segment({3, 3}, {3, 4}), libp::Segment({4, 3}, {4, 4}));
    EXPECT_FALSE(upright.horizontal);
    for (int number = 0; number < BridgeObject::ArmCount; ++number)
        EXPECT_EQ(upright.armShape(number).hash(), bridge.armShape(number).hash()) << number;
}

TEST(BridgeObject, ContainsThePiecesOnTheSidesOfItsCellOnly)
{
    const BridgeObject bridge(libp::Segment({3, 4}, {4, 4}), libp::Segment({3, 3}, {4, 3}));
    // Touching a corner is not enough, as (4, 4) to (5, 4) shows, and neither is joining two
    // corners by the diagonal.
    const std::pair<libp::Segment, bool> cases[]{
        {{{4, 3}, {4, 4}}, true},  {{{3, 4}, {4, 4}}, true},  {{{3, 3}, {3, 4}}, true},
        {{{3, 3}, {4, 3}}, true},  {{{4, 4}, {5, 4}}, false}, {{{3, 2}, {3, 3}}, false},
        {{{3, 3}, {4, 4}}, false},
    };
    for (const auto& [piece, contained] : cases)
        EXPECT_EQ(bridge.containsPath(&piece), contained) << piece.origin().x << ", " << piece.origin().y;
    EXPECT_FALSE(bridge.containsPath(nullptr));
}

TEST(BridgeObject, NamesTheCornerNearestToACharacter)
{
    const BridgeObject bridge(libp::Segment({3, 4}, {4, 4}), libp::Segment({3, 3}, {4, 3}));
    // These numbers go round the cell from the top right, so 2 is (3, 3) and 3 is (4, 3), unlike
    // the order of `corners`. On a tie the highest number wins: the centre is equally far from all
    // four and gives 3.
    const std::pair<Point, int> cases[]{
        {{3.9F, 3.9F}, 0}, {{3.1F, 3.6F}, 1}, {{2, 2}, 2},    {{4, 3.4F}, 3},
        {{3.5F, 3.5F}, 3}, {{3.5F, 4}, 1},    {{3, 3.5F}, 2}, {{3.5F, 3}, 3},
    };
    for (const auto& [position, corner] : cases) {
        CharacterObject character;
        character.position = position;
        EXPECT_EQ(bridge.getEntryDirection(character), corner) << position.x << ", " << position.y;
    }
}

} // namespace

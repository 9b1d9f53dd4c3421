/*
 * Converts between free points, the places where objects stand, and the cells of the map text.
 * Board points have y growing upwards and cells count rows downwards, so each conversion flips y
 * through `Rows`. The results are exact halves or whole numbers, which lets places be compared
 * with `==`.
 */
#include "foundation/error.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/SlopedPoint.h"
#include "foundation/numbers/rounding.h"
#include "game/edit/EditBoard.h"
#include "game/map/Grid.h"
#include "game/map/MapFormat.h"

using libp::Orientation;
using libp::QuadDirection;
using map_format::Cols;
using map_format::Rows;

namespace {

/// The middle of the step of this size in which the value lies.
float snapBetweenMultiples(float value, float step)
{
    // With step 1, 7.3 becomes 7.8, rounds to 8 and ends as 7.5.
    return froundex(value + step / 2, step) - step / 2;
}

float dropRoundingNoise(float value)
{
    // Turning there and back through the square root of two leaves values such as 7.4999995;
    // doubling, rounding and halving restores 7.5.
    return std::round(value * 2) / 2;
}

EditBoard::Point centreOf(libp::Point<int> cell)
{
    return {static_cast<float>(cell.x) + 0.5F, static_cast<float>(Rows - cell.y) - 0.5F};
}

} // namespace

EditBoard::Point EditBoard::getNormalizedTile(Point point)
{
    return {snapBetweenMultiples(point.x, 1), snapBetweenMultiples(point.y, 1)};
}

EditBoard::Point EditBoard::getNormalizedEdge(Point point)
{
    // Turned by 45 degrees, the midpoints of all edges form one square grid.
    constexpr float Spacing = std::numbers::sqrt2_v<float> / 2;
    // On the turned axes (7.5, 5) lies 12.5 and 2.5 spacings from zero, signs aside. Midpoints
    // thus sit halfway between multiples, where the snapping puts them.
    const libp::SlopedPoint<45> sloped(point);
    const libp::SlopedPoint<45> snapped(snapBetweenMultiples(sloped.x, Spacing),
                                        snapBetweenMultiples(sloped.y, Spacing));
    const Point edge = snapped.toFloatPoint();
    return {dropRoundingNoise(edge.x), dropRoundingNoise(edge.y)};
}

bool EditBoard::checkBoundary(Point point, bool tile)
{
    // Keeps out places on the border itself, such as an edge at x = 0. Without `tile`, y = 0.5
    // fails too and y = 1 passes.
    constexpr float Margin = 0.0001F;
    const float bottom = tile ? Margin : 0.5F + Margin;
    return libp::Rect<float>(Margin, bottom, Cols - 2 * Margin, Rows - 2 * bottom).contains(point);
}

libp::Point<int> EditBoard::toIntPoint(Point edge)
{
    // The edge (7.5, 5) gives cell (7, 3), whose lower edge it is; (8, 4.5) gives (7, 4), whose
    // right edge it is.
    if (orientationOf(edge) == Orientation::Horizontal)
        return {fround(edge.x - 0.5F), Rows - fround(edge.y + 1)};
    return {fround(edge.x - 1), Rows - fround(edge.y + 0.5F)};
}

EditBoard::Point EditBoard::toBoardPoint(libp::Point<int> cell, QuadDirection side)
{
    if (side != QuadDirection::Down && side != QuadDirection::Right)
        throw libp::error("EditBoard::toBoardPoint() Unexpected direction is caught.");
    return grid::halfStep(centreOf(cell), side);
}

EditBoard::Point EditBoard::toBoardPoint(libp::Point<int> first, libp::Point<int> second)
{
    // A bridge's halves are opposite edges of its tile, and the first is filed under the
    // neighbouring cell. Cells (7, 3) and (7, 4) therefore mean one step down from (7.5, 5.5), the
    // centre (7.5, 4.5).
    return centreOf(first) +
           libp::unit_vector(first.x == second.x ? QuadDirection::Down : QuadDirection::Right);
}

Orientation EditBoard::orientationOf(Point edge)
{
    return libp::is_horizontal(grid::along(edge)) ? Orientation::Horizontal : Orientation::Vertical;
}

Orientation EditBoard::perpendicular(Orientation ori)
{
    return ori == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}

std::array<EditBoard::Point, 2> EditBoard::coveredEdges(Point centre, Orientation ori)
{
    // A horizontal bridge covers the top and bottom edges of its tile, a vertical one the left and
    // right.
    const QuadDirection side = ori == Orientation::Horizontal ? QuadDirection::Up : QuadDirection::Left;
    return {grid::halfStep(centre, side), grid::halfStep(centre, libp::opposite(side))};
}

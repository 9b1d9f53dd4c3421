/*
 * Finds a route by A* search. findPath repeatedly closes the cheapest open cell and lets expand
 * and step open or improve its neighbours, until the goal is drawn or no open cell is left. The
 * nodes live for one call, so recordRoute copies their positions before they go. The estimate is a
 * Manhattan distance, which overrates diagonals: one costs 141 but is estimated at 200.
 */
#include "foundation/geometry/AStarField.h"

#include "foundation/numbers/rounding.h"

#include <array>

namespace libp {
namespace {

constexpr int StepCost = 100;

/// In turning order: each and the next make a diagonal.
constexpr std::array<Point<int>, 4> Axes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

} // namespace

bool AStarField::findPath(Point<int> start, Point<int> goal)
{
    if (!isValid(start) || !isValid(goal) || checker->isBlocked(start) || checker->isBlocked(goal))
        return false;

    AStarNodeSet nodes;
    nodes.addToOpenSet(nodes.retainNode(nullptr, start, manhattanDist(goal - start, StepCost), 0));
    while (nodes.getCount() > 0) {
        AStarNode* current = nodes.getNextNode();
        // The goal counts only once it is drawn as the cheapest, so its route can still improve
        // while it is open.
        if (current->pos == goal) {
            recordRoute(current);
            return true;
        }
        nodes.moveToClosedSet(current);
        expand(nodes, current, goal);
    }
    return false;
}

void AStarField::recordRoute(const AStarNode* node)
{
    route.clear();
    // Parents lead from goal to start, and pushing to the front reverses that.
    for (; node; node = node->parent)
        route.push_front(node->pos);
}

int AStarField::euclideanDist(Point<int> d, int scale)
{
    return fround(d.size() * static_cast<float>(scale));
}

int AStarField::manhattanDist(Point<int> d, int scale)
{
    return scale * d.manhattanDist({});
}

void AStarField::expand(AStarNodeSet& nodes, AStarNode* current, Point<int> goal) const
{
    // Straight steps go first, because a diagonal is tried only when both straight neighbours
    // beside it could be reached.
    std::array<bool, Axes.size()> reached{};
    for (std::size_t axis = 0; axis < Axes.size(); ++axis)
        reached[axis] = step(nodes, current, Axes[axis], goal);

    for (std::size_t axis = 0; axis < Axes.size(); ++axis) {
        // Wraps around, so the last axis pairs with the first: (0, -1) and (1, 0) give (1, -1).
        const std::size_t next = (axis + 1) % Axes.size();
        if (reached[axis] && reached[next])
            step(nodes, current, Axes[axis] + Axes[next], goal);
    }
}

bool AStarField::step(AStarNodeSet& nodes, AStarNode* current, Point<int> direction, Point<int> goal) const
{
    const Point<int> cell = current->pos + direction;
    // A closed cell counts as not reached, just like a blocked one, so expand also skips the
    // diagonals beside it.
    if (!isValid(cell) || checker->isBlocked(cell) || !checker->isPassable(current->pos, cell) ||
        nodes.isClosedSet(cell))
        return false;

    const int travelled = current->travelled + euclideanDist(direction, StepCost);
    const int estimate = manhattanDist(goal - cell, StepCost);
    // The estimate of a cell is the same from every side, so comparing costs compares the
    // distances travelled.
    if (!nodes.isOpenSet(cell))
        nodes.addToOpenSet(nodes.retainNode(current, cell, estimate, travelled));
    else if (const int oldCost = nodes.getSpecificNode(cell)->cost(); estimate + travelled < oldCost)
        nodes.renewNode(current, cell, estimate, travelled, oldCost);
    return true;
}

} // namespace libp

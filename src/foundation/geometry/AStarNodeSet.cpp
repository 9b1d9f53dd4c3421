/*
 * Indexes the open nodes twice, by position for lookup and by cost for drawing the cheapest. The
 * cost key is a copy, so a node must leave the cost order before its numbers change. Nodes sit in
 * a list that never moves them, which keeps parent pointers valid as the search grows.
 */
#include "foundation/geometry/AStarNodeSet.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <algorithm>

namespace libp {

AStarNode* AStarNodeSet::retainNode(AStarNode* parent, Point<int> pos, int estimate, int travelled)
{
    if (freeNodes.empty())
        freeNodes.push_front(&allNodes.emplace_front());
    AStarNode* node = freeNodes.front();
    freeNodes.pop_front();
    *node = {parent, pos, estimate, travelled};
    return node;
}

void AStarNodeSet::addToOpenSet(AStarNode* node)
{
    // The cell must not be open yet: this map would keep the old node, while the cost order would
    // hold both.
    openByPos.emplace(node->pos, node);
    openByCost.emplace(node->cost(), node);
}

void AStarNodeSet::moveToClosedSet(AStarNode* node)
{
    removeNode(node->pos);
    closed.insert(node->pos);
}

void AStarNodeSet::removeNode(Point<int> pos)
{
    AStarNode* node = getSpecificNode(pos);
    openByPos.erase(pos);
    // A node found in the cost order is not recycled, since a closed cell may still be a parent.
    if (!eraseByCost(node->cost(), pos))
        freeNodes.push_front(node);
}

void AStarNodeSet::removeNode(int cost, Point<int> pos)
{
    if (!eraseByCost(cost, pos))
        throw error(make_str("AStarNodeSet::removeNode() matching point not found. cost: %0, p: (%1, %2) ",
                             cost, pos.x, pos.y));
}

void AStarNodeSet::renewNode(AStarNode* parent, Point<int> pos, int estimate, int travelled, int oldCost)
{
    // Comes first, while the entry can still be found under its old cost. The node is then
    // rewritten in place, so openByPos needs no change.
    removeNode(oldCost, pos);
    AStarNode* node = getSpecificNode(pos);
    *node = {parent, pos, estimate, travelled};
    openByCost.emplace(node->cost(), node);
}

bool AStarNodeSet::eraseByCost(int cost, Point<int> pos)
{
    // Several cells may share a cost, so the position picks the entry.
    const auto [first, last] = openByCost.equal_range(cost);
    const auto found =
        std::find_if(first, last, [pos](const auto& entry) { return entry.second->pos == pos; });
    if (found == last)
        return false;
    openByCost.erase(found);
    return true;
}

} // namespace libp

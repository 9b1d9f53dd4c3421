#pragma once

#include "foundation/geometry/Point.h"

#include <forward_list>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace libp {

/// A cell that a search has reached.
struct AStarNode {
    /// Null for the start.
    AStarNode* parent = nullptr;
    Point<int> pos;
    int estimate = 0;
    int travelled = 0;

    int cost() const { return estimate + travelled; }
};

/// The open and closed cells of one search. Owns every node, since closed ones are still parents.
class AStarNodeSet {
public:
    /// A node that is in no set yet.
    AStarNode* retainNode(AStarNode* parent, Point<int> pos, int estimate, int travelled);

    void addToOpenSet(AStarNode* node);
    void moveToClosedSet(AStarNode* node);

    /// Takes a cell out of the open set; std::out_of_range when it is not open.
    void removeNode(Point<int> pos);

    /// Takes a cell out of the cost order only.
    void removeNode(int cost, Point<int> pos);

    /// Gives an open cell a better route.
    void renewNode(AStarNode* parent, Point<int> pos, int estimate, int travelled, int oldCost);

    /// The cheapest open node, and the oldest among equals. The open set must not be empty.
    AStarNode* getNextNode() const { return openByCost.begin()->second; }

    /// The open node of a cell; std::out_of_range when it is not open.
    AStarNode* getSpecificNode(Point<int> pos) const { return openByPos.at(pos); }

    /// The number of open nodes.
    int getCount() const { return static_cast<int>(openByPos.size()); }
    bool isOpenSet(Point<int> pos) const { return openByPos.contains(pos); }
    bool isClosedSet(Point<int> pos) const { return closed.contains(pos); }

private:
    bool eraseByCost(int cost, Point<int> pos);

    std::multimap<int, AStarNode*> openByCost;
    std::unordered_map<Point<int>, AStarNode*> openByPos;
    std::unordered_set<Point<int>> closed;
    std::forward_list<AStarNode> allNodes;
    std::forward_list<AStarNode*> freeNodes;
};

} // namespace libp

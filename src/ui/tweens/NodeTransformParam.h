#pragma once

#include "ui/tweens/NodeTransformUnit.h"

#include <vector>

/// The tweens of one node and the moment to show. Where they overlap, the one appended last decides.
struct NodeTransformParam {
    NodeTransformUnit::Time now;
    engine::Node* node = nullptr;
    std::vector<NodeTransformUnit> units;

    void append(const NodeTransformUnit& unit) { units.push_back(unit); }
};

#pragma once

#include "engine/nodes/DrawNode.h"

#include <vector>

namespace NodeBuilder {

/// Filled, and centred on the node's origin.
engine::DrawNode* createRegularPolygon(float radius, int sides, engine::RgbaF color);

/// A flip-book: shows `pages` in turn, all within `seconds`, for ever. They are tagged from `tagBase` on.
engine::Node* createRepeatNode(int tagBase, float seconds, int zOrder,
                               const std::vector<engine::Node*>& pages);

} // namespace NodeBuilder

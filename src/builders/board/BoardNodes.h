#pragma once

#include "engine/core/Geometry.h"

class PlayBoard;
struct BridgeObject;
struct ItemObject;

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace path_node {

constexpr float CellSize = 76;
/// The board, with an empty column on either side.
constexpr engine::Size ContentSize{19 * CellSize, 9 * CellSize};

/// Where a board point, in cells, lies inside the path node.
constexpr engine::Vec2 toPosition(libp::Point<float> point)
{
    return {(point.x + 1) * CellSize, point.y * CellSize};
}

} // namespace path_node

namespace bridge_node {

/// Tags of the two looks.
constexpr int OffGroup = 1300000;
constexpr int OnGroup = 1300001;

/// The rotation of a bridge that is not turning.
constexpr float restingRotation(bool horizontal)
{
    return horizontal ? 0 : 90;
}

void showFocus(engine::Node& bridge, bool focused);

} // namespace bridge_node

namespace NodeBuilder {

/// The tracks and their halo in the tile set that is loaded, anchored at the centre.
engine::Node* createPathNode(const PlayBoard& board);

/// Unfocused and at rest. All bridges look alike, whatever their index.
engine::Node* createBridgeNode(int index, const BridgeObject* bridge);

/// Throws `libp::error` for a type that has no picture.
engine::Sprite* createItemNode(const ItemObject& item);

/// The ring over an item that expires; full at first.
engine::ProgressTimer* createItemTimer();

} // namespace NodeBuilder

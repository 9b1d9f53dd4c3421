#pragma once

#include "game/board/PlayBoard.h"
#include "scenes/play/board/BoardLayers.h"

#include <unordered_map>

namespace engine {
class ProgressTimer;
}

/// The nodes of the gems and the items.
class PickupViews {
public:
    PickupViews(const BoardLayers& layers, const PlayBoard& playBoard);

    engine::Node& itemNode(int item) const { return *items.at(item).sprite; }

    /// Runs the items' timers down.
    void update();

    void removeGem(libp::Point<float> gem);

    /// Takes its timer along. A play leaves its items in place, taken or not.
    void removeItemNode(int item);

private:
    struct ItemNodes {
        engine::Node* sprite = nullptr;
        /// Null for an item that does not expire.
        engine::ProgressTimer* timer = nullptr;
    };

    void addGem(engine::Node& layer, libp::Point<float> gem);
    void addItemNode(const BoardLayers& layers, const ItemObject& item);

    const PlayBoard& board;
    std::unordered_map<libp::Point<float>, engine::Node*> gems;
    std::unordered_map<int, ItemNodes> items;
};

#pragma once

#include "game/board/PlayBoard.h"
#include "scenes/play/board/BoardLayers.h"

#include <vector>

/// The nodes of the bridges: which one has the focus, which way it would turn, and the turn itself.
class BridgeViews {
public:
    BridgeViews(const BoardLayers& layers, PlayBoard& playBoard, bool withArrow);

    engine::Node& node(int bridge) const { return *nodes.at(bridge); }

    void update();

    /// That bridge has begun to turn.
    void beginTurn(int bridge);

    /// Puts the spinning arrow on the focused bridge. One that shows the right thing already spins on.
    void setFocusedBridgeEffect();

private:
    struct Arrow {
        engine::Node* sprite = nullptr;
        int bridge = NoBridge;
        bool clockwise = false;
    };

    void addBridgeNode(engine::Node& layer, const BridgeObject& bridge);
    void updateFocus();
    void updateTurn();
    void endTurn();

    PlayBoard& board;
    engine::Node& arrowLayer;
    bool showsArrow;
    std::vector<engine::Node*> nodes;

    int focused = NoBridge;
    Arrow arrow;
    int turning = NoBridge;
    float rotationBeforeTurn = 0;
};

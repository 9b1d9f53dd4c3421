#pragma once

#include "scenes/play/board/BridgeViews.h"
#include "scenes/play/board/CharacterViews.h"
#include "scenes/play/board/MissileViews.h"
#include "scenes/play/board/PickupViews.h"
#include "scenes/play/board/RouteDisplay.h"

/// Draws a board and keeps the picture in step with it. It never changes the play.
///
/// It listens to the board's events, so the board must not be stepped once the view is gone. All nodes belong
/// to the scene's layers.
class BoardView {
public:
    /// Throws for a character or an item that has no picture, and for a monster that is not in the roster.
    BoardView(BaseScene& scene, PlayBoard& board, const PlaySceneConf& conf, int skipIndex);
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    /// Call after each step of the board.
    void update();

    const BoardLayers layers;
    // In this order, for the layer beneath the characters: capsules, the turn arrow, the items' timers and
    // then the player's anchor, each drawn over those before.
    CharacterViews characters;
    BridgeViews bridges;
    PickupViews pickups;
    MissileViews missiles;
    RouteDisplay route;

private:
    void followBridges(PlayBoard& board);
    void followMovers(PlayBoard& board);
    void followRoute(PlayBoard& board);
};

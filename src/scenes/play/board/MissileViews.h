#pragma once

#include "game/board/PlayBoard.h"
#include "scenes/play/board/BoardLayers.h"

#include <map>

/// The nodes of the player's cannon shots and of the launchers' missiles. Other missiles fly unseen.
class MissileViews {
public:
    MissileViews(const BoardLayers& boardLayers, PlayBoard& playBoard) : layers(boardLayers), board(playBoard)
    {
    }

    /// Gives the missile that the shooter has just fired its node, if its kind has one.
    void handlePlayBoardCreateMissile(const CharacterObject& shooter, const MissileObject& missile);
    void remove(const MissileObject& missile);
    void update();

    /// Of those that are in flight now.
    void setVisible(bool visible);

private:
    engine::Node* addCannonShot();
    engine::Node* addLauncherMissile();

    BoardLayers layers;
    PlayBoard& board;
    /// By the missile's id.
    std::map<int, engine::Node*> nodes;
};

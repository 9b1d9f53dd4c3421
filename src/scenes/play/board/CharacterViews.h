#pragma once

#include "game/board/PlayBoard.h"
#include "scenes/play/board/BoardLayers.h"

#include <map>

class InteractiveNode;
struct PlaySceneConf;

/// The nodes of the player and the monsters.
class CharacterViews {
public:
    /// A capsule stands in for the monster with the roster index `skipIndex`.
    CharacterViews(const BoardLayers& layers, PlayBoard& playBoard, const PlaySceneConf& conf, int skipIndex);

    InteractiveNode& player() const { return *nodes.at(board.getPlayerIdx()); }

    /// Null for the monster in the capsule.
    InteractiveNode* find(const CharacterObject& character) const;

    /// Once the rest of the board is in place.
    void addPlayerAnchors(const BoardLayers& layers);

    /// An empty node that travels along beneath the player, neither turning nor hiding with it.
    engine::Node& playerAnchor() const { return *anchor; }

    void update();
    void setCharacterDirection(const CharacterObject& character) const;

private:
    void addCharacterNode(const BoardLayers& layers, const CharacterObject& character, int level);
    void updateCharacter(const CharacterObject& character, engine::Node& node) const;

    PlayBoard& board;
    /// Carries effects above the characters; `anchor` carries them beneath.
    engine::Node* upperAnchor = nullptr;
    engine::Node* anchor = nullptr;
    /// By the character's index on the board.
    std::map<int, InteractiveNode*> nodes;
};

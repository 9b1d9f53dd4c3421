#pragma once

#include "engine/core/Geometry.h"

#include <string>

class InteractiveNode;

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// The three nodes that every character is built on. Only the character builders use it.
struct CharacterRig {
    CharacterRig(const std::string& faceFrame, float bodyScale);

    /// Carries the heading and the commands.
    InteractiveNode* root;
    /// Carries the scale and the wobble.
    engine::Node* body;
    /// The main picture.
    engine::Sprite* face;

    /// A transparent picture over the face, `offset` from its centre.
    engine::Sprite* addOverlay(const std::string& frame, engine::Vec2 offset = {}) const;
    /// A picture on the body, under the face.
    engine::Sprite* addUnderlay(const std::string& frame, engine::Vec2 position = {}) const;
    /// Half-shut and shut eyes, which blink twice after each `pause` of seconds.
    void addBlink(const std::string& halfShutFrame, const std::string& shutFrame, float pause) const;
};

CharacterRig create_node_player0();

// The player's cloak, cannon and blade, each hidden, with the commands that show it in place of the face.
void create_node_player0_cloak(const CharacterRig& player);
void create_node_player0_cannon(const CharacterRig& player);
void create_node_player0_blade(const CharacterRig& player);

/// Throws `libp::error` for a kind that the game does not field.
CharacterRig createMonsterRig(int kind, int level);

#pragma once

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace outfit_node {

/// Tag of the outfit in a portrait.
constexpr int Costume = 1300000;

/// Tags of the two forms of outfit 12, which starts out as the phoenix.
constexpr int AshesForm = 1300000;
constexpr int PhoenixForm = 1310000;

/// Replaces the outfit that a portrait wears.
void dress(engine::Node& portrait, int outfit);

/// Turns the phoenix that a portrait wears to ashes, or back. Any other outfit stays as it is.
void showAshes(engine::Node& portrait, bool ashes);

} // namespace outfit_node

namespace NodeBuilder {

/// The animated costume alone, to be placed at the centre of the runner. Null for outfit 0.
engine::Node* createOutfitNode(int outfit);

/// The runner with a still face, wearing the outfit if that is above 0.
engine::Sprite* createMergedPortrait(int outfit);

/// A colour ramp of 100 x 100 points, drawn at run time.
engine::Sprite* createDynamicSpriteTest();

} // namespace NodeBuilder

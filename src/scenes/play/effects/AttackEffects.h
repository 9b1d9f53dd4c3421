#pragma once

#include "scenes/play/effects/EffectStage.h"

struct CharacterObject;

// What monsters do when their triggers fire. `phase` is that of the board's event: the warning shows when the
// action begins and the strike when it completes; any other phase shows nothing.

/// A laser across the whole screen, along the monster's line of sight.
void playAnimationAttackLinear(const EffectStage& stage, engine::Node& monster, int phase);

/// Its two strips: horizontal, longer than the screen is wide, and centred on their position.
engine::Node* createLaserWarning();
engine::Node* createLaser();

/// A "!" on the monster, then a white, grey or magenta blast around it.
void playAnimationAttackRadius(const EffectStage& stage, engine::Node& monster, int phase);
void playAnimationDecelRadius(const EffectStage& stage, engine::Node& monster, int phase);
void playAnimationCurseRadius(const EffectStage& stage, engine::Node& monster, int phase);

/// Ice spreads over the bridge from a corner, and melts. Corners count from 0, the upper right,
/// anticlockwise.
void playAnimationFreezeBridge(const EffectStage& stage, const engine::Node& bridge, int entryCorner);

/// A mark rises above the monster's node, which then turns to the heading that `character` has by that time.
void playAnimationAlert(const EffectStage& stage, engine::Node& monster, const CharacterObject& character);

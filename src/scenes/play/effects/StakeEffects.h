#pragma once

#include "engine/core/Geometry.h"
#include "scenes/play/effects/EffectStage.h"

class Panel;

// Gold and life, won and lost on the board.

/// `position` is that of the gem's node.
void playAnimationTakeGold(const EffectStage& stage, engine::Vec2 position);

/// Shows the new life in the bar and the damage by the player, in the scene's dialog layer.
void playAnimationLifeDrain(const EffectStage& stage, Panel& lifeBar, const engine::Node& player, int life,
                            int damage);
/// Shows the gold that was lost by the gauge, in the scene's dialog layer.
void playAnimationGoldDrain(const EffectStage& stage, int gold);

/// Hides the player's node; the runner swallows the reward out of the gauge and is beamed away. `done` is
/// called after two seconds, at any pace. The route display is the caller's to remove.
void playAnimationClear(const EffectStage& stage, engine::Node& player, int outfit, Panel& goldGauge,
                        int reward, const std::function<void()>& done);

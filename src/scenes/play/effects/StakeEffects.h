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

/// Where the clear effect of a won play stands. The reward is claimed only once it has `Ended`.
enum class ClearStep : int {
    Ended = -1,
    /// The board has just been cleared.
    Cleared = 0,
    /// The runner swallows the coins of the reward.
    Absorbing = 1,
    /// The runner is beamed away.
    FadingOut = 2,
};

/// Plays the clear effect on from `step`, which it moves on to `Ended`, two seconds after `Cleared` at any
/// pace. At `Cleared` it hides the player's node and calls `clearRoute`; the runner then swallows the reward
/// out of the gauge and is beamed away. At `Ended` it does nothing. `step` must outlive the scene's tasks.
void playAnimationClear(const EffectStage& stage, ClearStep& step, engine::Node& player, int outfit,
                        Panel& goldGauge, int reward, const std::function<void()>& clearRoute);

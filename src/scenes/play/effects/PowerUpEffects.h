#pragma once

#include "scenes/play/effects/EffectStage.h"

// How the player gains and loses powers. Times are those at normal speed.

/// `anchor` is a node that travels with the player. The shield stays on it until it is broken.
void playAnimationShieldOn(engine::Node& anchor);
/// Breaks the oldest shield, with a sound. Does nothing if there is no whole one.
void playAnimationShieldOff(engine::Node& anchor);

/// A saucer beams down on the player: `beamed` is called after 1050 ms and `gone` after 1600 ms. The scene
/// takes no input until then.
void playAnimationUfo(const EffectStage& stage, engine::Node& player, const std::function<void()>& beamed,
                      const std::function<void()>& gone);

/// The player escapes in smoke and leaves a decoy: `vanish` is called at once and `reappear` after 1300 ms.
/// The scene takes no input for 1700 ms.
void playAnimationNinja(const EffectStage& stage, engine::Node& player, const std::function<void()>& vanish,
                        const std::function<void()>& reappear);

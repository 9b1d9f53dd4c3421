#pragma once

#include "foundation/geometry/Point.h"
#include "scenes/play/effects/EffectStage.h"

struct CharacterInfo;

// How characters come and go.

/// Hides the player's node until the runner has taken shape, after 1500 ms at normal speed.
void playAnimationBorn(const EffectStage& stage, engine::Node& player, int outfit);
/// The player's node stays hidden.
void playAnimationDead(const EffectStage& stage, engine::Node& player, int outfit);
void playAnimationShakeScreen(engine::Node& scene);

/// Does nothing for a character that is not one of the nine monsters.
void playAnimationSpawn(const EffectStage& stage, engine::Node& monster, const CharacterInfo& info);
/// The monster's node shrinks away and is hidden, until the second brings it back.
void playAnimationBanishOn(const EffectStage& stage, engine::Node& monster, const CharacterInfo& info);
void playAnimationBanishOff(const EffectStage& stage, engine::Node& monster, const CharacterInfo& info);

/// Turns the node to its new heading and fades it in where it is.
void playAnimationWarp(engine::Node& character, libp::Point<float> heading, const Pace& pace);

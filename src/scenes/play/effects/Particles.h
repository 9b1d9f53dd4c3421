#pragma once

#include "scenes/play/effects/Pace.h"

#include <string>

struct CharacterObject;

namespace engine {
class Node;
}

// The particles of a play. The caller places each node and adds it to a parent.

/// How long the runner takes to appear, at normal speed.
constexpr int BirthMs = 1500;

// These remove themselves when they are over.

engine::Node* createParticleAbsorb();
engine::Node* createParticleTakeGold();
engine::Node* createParticleShieldOn();
engine::Node* createParticleShieldOff();
engine::Node* createParticleJump();
/// Rays and sparkles around a monster that appears.
engine::Node* createParticleSpawn();
/// The runner, in its outfit and at its rotation, bursts or takes shape.
engine::Node* createParticleDead(int outfit, float rotation, const Pace& pace);
engine::Node* createParticleBorn(int outfit, float rotation, const Pace& pace);

// These stay.

engine::Node* createParticleTest();
/// Still sprites, scattered between `radius` and `radius + spread`.
engine::Node* createParticleRing(const std::string& frame, int count, float radius, float spread);

// Trails. Add each to `followed`, with which it ends; it drops fading sprites into `layer`, which must have
// the space of that node's parent and last as long.

engine::Node* createParticleMissile(engine::Node& layer, const engine::Node& followed);
engine::Node* createParticleAccel0(engine::Node& layer, const engine::Node& followed);
/// The trail that a monster of that kind leaves, or null if it leaves none: the sprinters' all the time, the
/// charger's while it rushes. `monster` is read on every drop, so it must stay where it is.
engine::Node* createMonsterTrail(engine::Node& layer, const engine::Node& followed,
                                 const CharacterObject& monster);
/// Only while the charger rushes. `charger` is read on every drop, so it must stay where it is.
engine::Node* createParticleAccel1(engine::Node& layer, const engine::Node& followed,
                                   const CharacterObject& charger);

#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class BaseSceneEx;

// How the upper bar greets collected gold. Times are milliseconds from now.
namespace lobby {

/// Where flying coins land, and from there to where their amounts rise.
engine::Vec2 goldCounterPosition();
constexpr engine::Vec2 GoldTextOffset{0, -80};

/// Lets the gold counter run evenly from one balance to the other, by a task on the upper bar.
void countGoldUp(BaseSceneEx& scene, long long delay, long long duration, int before, int after);

/// Makes the gold icon flash, throb and throw sparks from then on. Returns what stops it: the throbbing at
/// the end of its beat, and the flash at the end of the blink that follows.
std::function<void()> sparkleGoldIcon(BaseSceneEx& scene, long long delay);

} // namespace lobby

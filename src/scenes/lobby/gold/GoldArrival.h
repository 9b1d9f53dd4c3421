#pragma once

#include "engine/core/Geometry.h"

class BaseSceneEx;

// How the upper bar greets collected gold. Times are milliseconds from now.
namespace lobby {

/// Where flying coins land, and from there to where their amounts rise.
engine::Vec2 goldCounterPosition();
constexpr engine::Vec2 GoldTextOffset{0, -80};

/// Lets the gold counter run evenly from one balance to the other.
void countGoldUp(BaseSceneEx& scene, long long delay, long long duration, int before, int after);

/// Makes the gold icon flash, throb and throw sparks between the two times.
void sparkleGoldIcon(BaseSceneEx& scene, long long begin, long long end);

} // namespace lobby

#pragma once

#include "engine/core/Geometry.h"

class BaseScene;

/// The hand that shows the player what to do, over and over. Each gesture replaces the one before; points are
/// those of the hand's centre on the screen.
namespace guide {

void showTap(BaseScene& scene, engine::Vec2 position);
/// A faint monster appears at `ghost` whenever the hand arrives.
void showDrag(BaseScene& scene, engine::Vec2 start, engine::Vec2 way, engine::Vec2 ghost);
void clear(BaseScene& scene);

} // namespace guide

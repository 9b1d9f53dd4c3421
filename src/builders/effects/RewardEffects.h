#pragma once

#include "builders/effects/Effects.h"
#include "engine/core/Geometry.h"

class Panel;

/// Picks the icon beside a floating number.
enum class FloatingTextType : int { Fuel = 0, Gold = 1, TextOnly = 2, Heart = 3, Ruby = 4 };

// Effects that show what was won, paid or collected. Points are in the space of `parent`. Each recipe returns
// how many milliseconds its effect runs, or `Endless`.
namespace AniBuilder {

/// A signed number that rises, fades and removes itself.
int playAnimationFloatingText(engine::Node* parent, engine::Vec2 position, int value, FloatingTextType type);

/// Up to 30 coins fly while the gold gauge drains to 0, and each shows its share as it lands at `to`, rising
/// from `to + textOffset`. The shares add up to `amount`: the last coin carries what does not divide evenly.
/// `done` may be empty.
int playAnimationGoldAbsorb(engine::Node* parent, Panel* gauge, engine::Vec2 from, engine::Vec2 to,
                            engine::Vec2 textOffset, int amount, const std::function<void()>& done);

/// The children of `container` fly off like coins, showing what they are worth at the upgrade `level`.
/// The container must have the same space as `parent`.
int playAnimationDeadStock(engine::Node* parent, engine::Node* container, engine::Vec2 to,
                           engine::Vec2 textOffset, int level);

/// A banner that drops in and stays, with its bottom centre at `position`.
int playAnimationExtraGold(engine::Node* parent, engine::Vec2 position, int value);

/// One burst of a random colour.
int playAnimationFirework(engine::Node* parent, engine::Vec2 position);

/// A spark with a trail runs round a square frame, whose corners a circle of `radius` cuts off.
int playAnimationRotatingParticle(engine::Node* parent, engine::Vec2 centre, float radius, float halfSide);

} // namespace AniBuilder

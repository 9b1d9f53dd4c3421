#pragma once

class Panel;

namespace spin_circle {

/// Marked; turns about the hub.
constexpr int Pointer = 1300000;
/// Marked and touchable.
constexpr int VideoButton = 1310000;

} // namespace spin_circle

namespace NodeBuilder {

/// The ruby roulette at rest and without prizes.
Panel* createSpinCircle();

} // namespace NodeBuilder

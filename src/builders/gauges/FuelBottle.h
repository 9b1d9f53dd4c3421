#pragma once

class Panel;

namespace fuel_bottle {

/// Command; takes a percentage as an integer.
constexpr int Redraw = 1010000;

} // namespace fuel_bottle

namespace NodeBuilder {

/// Empty until its first redraw.
Panel* createFuelBottle();

} // namespace NodeBuilder

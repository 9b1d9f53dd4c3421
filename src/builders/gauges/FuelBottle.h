#pragma once

#include "ui/widgets/Commands.h"

class Panel;

namespace fuel_bottle {

/// Takes a percentage.
constexpr Command<int> Redraw{1010000};

} // namespace fuel_bottle

namespace NodeBuilder {

/// Empty until its first redraw.
Panel* createFuelBottle();

} // namespace NodeBuilder

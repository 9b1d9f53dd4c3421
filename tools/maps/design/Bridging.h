#pragma once

#include "maps/Dice.h"
#include "maps/design/Sketch.h"

#include <optional>

namespace maps {

/// Gives a sketch without bridges `count` of them, or one fewer. They keep to its symmetry, join all its
/// loops and cut the paths into stretches as even as can be found. Nothing if no such choice turns up.
std::optional<Sketch> withBridges(const Sketch& sketch, int count, Dice& dice);

} // namespace maps

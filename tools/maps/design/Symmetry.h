#pragma once

#include "maps/design/Sketch.h"

#include <vector>

namespace maps {

/// A way of laying the board on itself.
enum class Fold { LeftRight, TopBottom, HalfTurn, Repeat };

using Symmetry = std::vector<Fold>;

/// The cell and all that the symmetry takes it to.
std::vector<Sketch::Cell> imagesOf(Sketch::Cell cell, const Symmetry& symmetry);

/// The mirrors and the half turn that leave the sketch's land as it is.
Symmetry symmetryOf(const Sketch& sketch);

} // namespace maps

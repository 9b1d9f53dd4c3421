#pragma once

#include "maps/Dice.h"
#include "maps/design/Style.h"

#include <optional>

namespace maps {

struct DraftSize {
    int pieces = 110; ///< Arms included. A full board has 128.
    int bridges = 6;
    int margin = 0; ///< Columns left empty at either side.
};

/// Anneals a sketch towards the style's taste, and bridges it. Nothing if this throw of the dice fails.
std::optional<Sketch> draft(const Style& style, DraftSize size, Dice& dice);

} // namespace maps

#pragma once

#include "maps/play/Playthrough.h"

#include <optional>
#include <span>

namespace maps {

/// Looks for presses that clear the board under all the timings at once; the first timing leads. It is a beam
/// search that keeps `width` plays, and it prefers few presses and no close shaves to speed, as a person
/// would.
std::optional<Solution> solve(const PlayBoard& board, std::span<const Timing> timings, int width);

} // namespace maps

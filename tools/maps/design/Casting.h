#pragma once

#include "maps/Dice.h"
#include "maps/design/Plan.h"

#include <optional>

namespace maps {

/// Finds places for the roles that have none: spread over the board, two of a kind opposite each other where
/// the sketch allows, and so that the play opens safely. Nothing if a role finds no place.
std::optional<Plan> withCastPlaced(Plan plan, Dice& dice);

} // namespace maps

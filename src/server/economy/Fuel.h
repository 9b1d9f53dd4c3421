#pragma once

#include "server/Types.h"

/// The tank. The record holds its content at "fuel_last"; what has come back since is added on each use.
namespace server::fuel {

/// Free while unlimited fuel lasts.
void burn(User user, int amount);

void fill(User user);

/// `offer` is a `FuelOffer`.
void buyOffer(User user, int offer);

} // namespace server::fuel

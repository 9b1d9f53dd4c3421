#pragma once

#include "server/invasions/Opponent.h"

#include <vector>

namespace server {

/// From easy to hard, one in each league but the highest. They have no account and never change.
const std::vector<Opponent>& builtInOpponents();

/// Null for any other id.
const Opponent* findBuiltInOpponent(UserId id);

} // namespace server

#pragma once

#include "server/Types.h"

namespace server {

/// The record of a player who joins now: every field but the maze.
Record makeNewUser(UserId id);

} // namespace server

#pragma once

#include "server/Types.h"

/// Checks of map text, with or without a closing zero, that other players' games will load.
namespace server::mazes {

using Roster = MonsterInfoBaseRef<true>;

/// Refuses a maze that cannot be played, or whose monsters are not the roster's; a sold one is tolerated.
/// Returns the supply that the others take up.
int checkPlayable(const std::string& text, Roster roster);

/// Refuses also a maze that the editor cannot load, or that needs more supply than its owner has.
void checkOwn(const std::string& text, ConstUser owner);

std::string withoutSoldMonsters(const std::string& text, Roster roster);

} // namespace server::mazes

#pragma once

#include "server/Types.h"

/// Timed upgrades: of one monster and one line of the mine at a time.
namespace server::upgrades {

/// False also for one whose time has run out, but which has not been claimed.
bool isRunning(UpgradeBaseRef<true> upgrade);

/// True if an upgrade was started for gold; false if this very one was under way, and is now complete.
bool buyForMine(User user, int kind);
bool buyForMonster(User user, int slot);

/// Raises the level if an upgrade's time has run out; otherwise does nothing.
void claimForMine(User user);
void claimForMonster(User user);

} // namespace server::upgrades

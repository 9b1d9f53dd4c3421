#pragma once

#include "records/LocalUserDataBaseRef.h"

#include <optional>
#include <string>

struct CleanedMap {
    libp::shared_buf text;
    int removedMonsters = 0;
};

/// The user's maze without the monsters whose roster slot has been emptied; nothing if the user has no maze.
/// The maze must be one that the game can show and keep, as `faultOfStoredMap` tells; one that is not throws
/// `libp::error`.
std::optional<CleanedMap> cleanStoredMap(LocalUserDataBaseRef<true> user);

/// Why the user's maze is none that the game can show and keep: text that is no maze, a board that the play
/// and the lobby cannot build from it, before or after the cleaning, or a monster in a slot that the roster
/// does not have. Empty if it is one, and for a user without a maze.
std::string faultOfStoredMap(LocalUserDataBaseRef<true> user);

/// The same for a maze with the roster that it stands with, such as an opponent's; empty text is no maze.
std::string faultOfMaze(const libp::shared_buf& text, MonsterInfoBaseRef<true> roster);

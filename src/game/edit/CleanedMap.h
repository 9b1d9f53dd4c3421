#pragma once

#include "records/LocalUserDataBaseRef.h"

#include <optional>

struct CleanedMap {
    libp::shared_buf text;
    int removedMonsters = 0;
};

/// The user's maze without the monsters that have been sold; nothing if there is no usable maze.
std::optional<CleanedMap> cleanStoredMap(LocalUserDataBaseRef<true> user);

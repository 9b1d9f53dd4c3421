#pragma once

#include "game/replay/ReplayData.h"
#include "records/ReplayPayloadBaseRef.h"

#include <vector>

namespace server {

/// What only the attacker's game knows about an attack, checked so that the defender's game can show it.
struct AttackReport {
    static constexpr int MaxReplayBytes = 2 << 20;

    static AttackReport read(ReplayPayloadBaseRef<true> payload);

    int outfit = 0;
    int startingItem = 0;
    /// Without attempts, its maze and monsters have not been checked.
    ReplayData replay;
    /// Where the attempts ended, as points in text form.
    std::vector<std::string> lastPositions;
};

} // namespace server

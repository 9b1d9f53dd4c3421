#pragma once

#include "game/replay/ReplayData.h"
#include "records/ReplayPayloadBaseRef.h"

#include <vector>

namespace server {

/// What only the attacker's game knows about an attack, checked so that the defender's game can show it.
struct AttackReport {
    /// As uploaded, and as stored.
    static constexpr int MaxReplayBytes = 2 << 20;
    /// The toughest outfit, 600 hit points that resist 70 %, survives some 67 hits of the weakest monster
    /// (`AppConst`), and each hit can end an attempt; a video then restarts the play at full life. This is
    /// some thirty such plays.
    static constexpr int MaxAttempts = 2000;
    /// The longest level's solution records 850 events in 90 s, some 40 bytes each, so that the largest
    /// replay holds some 50,000 events.
    static constexpr int MaxEvents = 100'000;

    /// `mazeDigest` is the `Identity::digestOf` the maze of the match.
    static AttackReport read(ReplayPayloadBaseRef<true> payload, const std::string& mazeDigest);

    int outfit = 0;
    int startingItem = 0;
    /// Without attempts, its maze and monsters have not been checked.
    ReplayData replay;
    /// Where the attempts ended, as points in text form.
    std::vector<std::string> lastPositions;
};

} // namespace server

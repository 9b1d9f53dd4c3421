#pragma once

#include "foundation/values/DynamicMap.h"
#include "records/StatisticsBaseRef.h"

#include <string>

class PlayBoard;
struct PlaySceneConf;

// What a play leaves behind in the session: statistics, and the attempts of its replay.

/// Good until the next reply of the server.
StatisticsBaseRef<false> userStatistics();

// Each of these three moves the board's recording into the session's replay.
void recordWonAttempt(PlayBoard& board);
/// Also notes where the player died.
void recordLostAttempt(PlayBoard& board);
/// For an attempt that is given up: it counts as lost where the player stands.
void closeReplayAttempt(PlayBoard& board);

/// All zero for an invasion that was given up.
struct InvasionResult {
    bool isCleared() const { return stars > 0; }

    int stars = 0;
    int gold = 0;
    int trophies = 0;
};

/// The `ReplayPayloadBaseRef` record of the session's replay.
libp::DynamicMap<std::string> makeReplayUpload(const PlaySceneConf& conf, const InvasionResult& result);

#pragma once

class PlayBoard;

namespace maps {

/// How dangerous a board is: how many gems a novice eats on it for each life lost. The novice turns bridges
/// at whim, sees a hit coming only shortly before, and is not always looking.
int noviceSurvival(const PlayBoard& board);

} // namespace maps

#pragma once

class PlayBoard;

namespace maps {

/// How dangerous a board is: the seconds for which a novice lives on it, on average. The novice turns bridges
/// at whim, sees a hit coming only shortly before, and is not always looking.
int noviceSurvival(const PlayBoard& board);

} // namespace maps

#pragma once

#include <string>
#include <vector>

class PlayBoard;

namespace maps {

/// Whether the runner lives through the first second and a half, whatever is pressed on each quarter second.
bool opensSafely(const PlayBoard& board);

/// Which of the rules for shipped maps this one breaks. Throws if it cannot even be put on a board.
std::vector<std::string> brokenRules(const std::string& mapText);

} // namespace maps

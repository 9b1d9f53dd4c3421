#pragma once

#include <string>
#include <vector>

namespace maps {

enum class Button { Reverse, Turn };

struct Press {
    int ms; ///< Made before the first frame that begins at this board time or later.
    Button button;
};

/// The presses that clear a map, in order. As text, a line for each: "1240 turn" or "2490 reverse".
struct Solution {
    /// No two presses are closer together.
    static constexpr int LeastGapMs = 250;

    /// Throws `libp::error` for a line that is no press.
    static Solution parse(const std::string& text);
    std::string text() const;

    std::vector<Press> presses;
};

} // namespace maps

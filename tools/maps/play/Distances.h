#pragma once

#include "game/board/PathGraph.h"

#include <vector>

namespace maps {

/// How many steps lie between any two pieces, for a runner who finds every bridge turned as it suits.
class Distances {
public:
    static constexpr int Unreachable = 10'000;

    explicit Distances(const PathGraph& graph);

    int between(SegmentId from, SegmentId to) const { return steps[from][to]; }

private:
    std::vector<std::vector<int>> steps;
};

} // namespace maps

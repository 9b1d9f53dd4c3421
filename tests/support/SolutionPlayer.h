#pragma once

#include "maps/MapFiles.h"

#include <optional>
#include <string>

/// Hands out a shipped map's stored solution, press by press, to a test that steps frames of 1/60 s and plays
/// the basic outfit without an item. Link `map_tools`.
///
///     SolutionPlayer player("single/single_0_3");
///     while (!board.isFinished()) {
///         if (const auto button = player.due(board.getBoardTime()))
///             tap(*button == maps::Button::Turn ? rotateZone : reverseZone);
///         stepFrame();
///     }
class SolutionPlayer {
public:
    explicit SolutionPlayer(const std::string& mapName) : solution(maps::readSolution(mapName)) {}

    /// The button to press before the next frame, if any. Each press is given once.
    std::optional<maps::Button> due(long long boardTime)
    {
        if (next == solution.presses.size() || boardTime < solution.presses[next].ms)
            return std::nullopt;
        return solution.presses[next++].button;
    }

private:
    maps::Solution solution;
    std::size_t next = 0;
};

#pragma once

#include "game/board/PlayBoard.h"
#include "maps/play/Solution.h"

#include <array>
#include <optional>

namespace maps {

/// How a device and a hand differ from the ideal.
struct Timing {
    int framesPerSecond = 60;
    int lateMs = 0; ///< Of every press.
};

/// Every solution wins under these: on time, and early or late by each number of frames up to 50 ms.
constexpr std::array<Timing, 7> ProvedTimings{
    {{}, {.lateMs = -50}, {.lateMs = 50}, {.lateMs = -33}, {.lateMs = 33}, {.lateMs = -17}, {.lateMs = 17}}};

/// The solver also tries to win under these.
constexpr std::array<Timing, 2> OtherDevices{{{.framesPerSecond = 30}, {.framesPerSecond = 120}}};

/// A board that is stepped in equal frames until it is won or lost.
struct Playthrough {
    /// No play is followed for longer.
    static constexpr int LongestMs = 150'000;

    explicit Playthrough(PlayBoard board, Timing timing = {}) : board(std::move(board)), timing(timing) {}

    bool isOver() const { return board.isDead() || board.isFinished(); }
    void runUntil(int ms);

    /// Runs up to the press and makes it.
    void make(Press press);

    /// Plays to the end. The board time of the clear, if it comes to one.
    std::optional<int> follow(const Solution& solution);

    PlayBoard board;
    Timing timing;
};

} // namespace maps

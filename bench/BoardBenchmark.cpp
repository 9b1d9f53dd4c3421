// Steps and copies a full maze with ten monsters. The reference is the rate that the map solver needs.

#include "foundation/logprint.h"
#include "support/FullMaze.h"

#include <benchmark/benchmark.h>

namespace {

// Shown beside the measured rates as the "wanted" counter, for the reader to compare; no run fails
// for falling below it.
constexpr double WantedStepsPerSecond = 100'000;
constexpr float FrameSeconds = 1 / 60.0f;
constexpr int FramesPerAttempt = 600;
constexpr int FramesBetweenTurns = 40;

void playFrame(PlayBoard& board, int frame)
{
    // Frame 0 passes this test too, so an attempt of 600 frames makes 15 turns, at frames 0, 40
    // and so on up to 560.
    if (frame % FramesBetweenTurns == 0)
        board.rotateBridge();
    board.update(FrameSeconds);
}

/// Cloaked, so that the player stays alive and busy for the whole attempt.
PlayBoard startAttempt()
{
    logprint_off();
    PlayBoard board = fullMaze().board();
    board.setInitBuff(BuffType::Cloak);
    return board;
}

void stepTheBoard(benchmark::State& state)
{
    const PlayBoard start = startAttempt();
    // Each pass counts as 600 iterations, so one iteration is one step of the board, and the cost
    // of the copy below is spread over 600 steps.
    while (state.KeepRunningBatch(FramesPerAttempt)) {
        PlayBoard board = start;
        for (int frame = 0; frame < FramesPerAttempt; ++frame)
            playFrame(board, frame);
        if (board.isDead() || board.isFinished())
            state.SkipWithError("the attempt ended early");
    }
    state.counters["steps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["wanted"] = WantedStepsPerSecond;
}

void copyTheBoard(benchmark::State& state)
{
    PlayBoard board = startAttempt();
    board.stopRecording();
    // Half an attempt, 300 frames with 8 turns, so that the board that gets copied is in mid-play.
    for (int frame = 0; frame < FramesPerAttempt / 2; ++frame)
        playFrame(board, frame);

    for ([[maybe_unused]] auto iteration : state) {
        PlayBoard copy = board;
        // Nothing reads the copy, so without this the compiler could drop the work being timed.
        benchmark::DoNotOptimize(copy);
    }
    state.counters["copies"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["wanted"] = WantedStepsPerSecond;
}

BENCHMARK(stepTheBoard);
BENCHMARK(copyTheBoard);

} // namespace

BENCHMARK_MAIN();

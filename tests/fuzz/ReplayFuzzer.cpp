// Any replay is either refused, or plays with no worse than a `libp::error`, or a `std::out_of_range` once a
// walk runs off a loose end of its map that leads nowhere.
// Each input is tried as a whole replay text, and as one attempt on a full maze with an event on each line;
// few changes to a whole text get past its compressed map.

#include "foundation/error.h"
#include "foundation/logprint.h"
#include "game/replay/ReplayContext.h"
#include "support/FullMaze.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int Frames = 60;
constexpr float FrameSeconds = 0.05f;

void play(PlayBoard board, const ReplayEventList& attempt, int factor)
{
    board.on_route_changed += [](std::vector<PathSpriteInfo>&) {};
    board.setReplayData(attempt);
    board.setReplayFactor(factor);
    try {
        for (int frame = 0; frame < Frames; ++frame)
            board.update(FrameSeconds);
    } catch (const libp::error&) {
    } catch (const std::out_of_range&) {
    }
}

void playAsReplayText(const std::string& text, int factor)
{
    ReplayContext replay;
    PlayBoard board;
    try {
        replay.deserialize(text.c_str());
        board = PlayBoard::fromMapText(replay.map().make_str());
    } catch (const std::exception&) {
        return;
    }
    for (bool more = replay.count() > 0; more; more = replay.move_next())
        play(board, replay.current(), factor);
}

void playAsEventLines(const std::string& text, int factor)
{
    static const PlayBoard maze = fullMaze().board();

    libp::DynamicList lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(std::as_const(line));

    ReplayEventList attempt;
    try {
        attempt.deserialize(std::move(lines));
    } catch (const libp::error&) {
        return;
    }
    play(maze, attempt, factor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    logprint_off();
    const std::string text(data, data + size);
    const int factor = 1 + static_cast<int>(size % 3);
    playAsReplayText(text, factor);
    playAsEventLines(text, factor);
    return 0;
}

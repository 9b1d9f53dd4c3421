/*
 * Steps a board frame by frame, with presses made between frames: follow() hands each press to
 * make(), which first calls runUntil() to reach its moment.
 */
#include "maps/play/Playthrough.h"

namespace maps {

void Playthrough::runUntil(int ms)
{
    const float frame = 1.0F / static_cast<float>(timing.framesPerSecond);
    while (!isOver() && board.getBoardTime() < ms)
        board.update(frame);
}

void Playthrough::make(Press press)
{
    // A negative lateMs makes the press early: at -50, a press for 1240 comes at 1190.
    runUntil(press.ms + timing.lateMs);
    if (press.button == Button::Turn)
        board.rotateBridge();
    else
        board.reversePlayer();
}

std::optional<int> Playthrough::follow(const Solution& solution)
{
    for (const Press& press : solution.presses)
        make(press);
    runUntil(LongestMs);
    return board.isFinished() ? std::optional(static_cast<int>(board.getBoardTime())) : std::nullopt;
}

} // namespace maps

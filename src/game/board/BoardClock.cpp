/*
 * Adds up a board's running time, from a stopwatch or, once it follows frames, from the seconds
 * given to countFrame.
 */
#include "game/board/BoardClock.h"

#include <cmath>

void BoardClock::countFrame(float seconds)
{
    frameSeconds += seconds;
}

void BoardClock::setRunning(bool on)
{
    const bool running = started && !stopwatch.isStopped();
    if (followsFrames || on == running)
        return;

    if (!on)
        stopwatch.stop();
    else if (started)
        stopwatch.resume();
    else
        stopwatch.start();
    started = true;
}

void BoardClock::restart()
{
    stopwatch.reset();
    frameSeconds = 0;
    // With this cleared, setRunning starts the stopwatch afresh instead of resuming it, unless
    // frames are followed.
    started = false;
    setRunning(true);
}

long long BoardClock::get() const
{
    return followsFrames ? std::llround(frameSeconds * 1000) : stopwatch.get();
}

/*
 * Plays a board many times with a player of limited foresight, then divides the gems eaten by the
 * lives lost. At each moment choose() tries buttons through livesOn() on copies of the play, and
 * noviceSurvival() makes the chosen press on the real play and runs it on to the next moment.
 */
#include "maps/play/Novice.h"

#include "maps/Dice.h"
#include "maps/play/Playthrough.h"

#include <algorithm>

namespace maps {
namespace {

constexpr int Plays = 100;
constexpr int PlayMs = 40'000;
constexpr int ForesightMs = 750;

// For each moment at which a press could be made.
constexpr double LookingOdds = 0.6;
constexpr double WhimOdds = 0.2;

bool livesOn(Playthrough play, std::optional<Button> button, int ms)
{
    if (button)
        play.make({ms, *button});
    play.runUntil(ms + ForesightMs);
    return !play.board.isDead();
}

std::optional<Button> choose(const Playthrough& play, int ms, Dice& dice)
{
    if (dice.between(0, 1) >= LookingOdds)
        return std::nullopt;
    if (dice.between(0, 1) < WhimOdds && livesOn(play, Button::Turn, ms))
        return Button::Turn;
    if (livesOn(play, std::nullopt, ms))
        return std::nullopt;
    // Reverse is the last resort and is not tried out: it is taken when waiting and turning both
    // end in death within the foresight.
    return livesOn(play, Button::Turn, ms) ? Button::Turn : Button::Reverse;
}

} // namespace

int noviceSurvival(const PlayBoard& board)
{
    Dice dice(0);
    std::size_t eaten = 0;
    int deaths = 0;
    for (int count = 0; count < Plays; ++count) {
        Playthrough play(board, {.framesPerSecond = 30});
        play.board.stopRecording();
        for (int ms = 0; ms < PlayMs && !play.isOver(); ms += Solution::LeastGapMs) {
            if (const std::optional<Button> button = choose(play, ms, dice))
                play.make({ms, *button});
            play.runUntil(ms + Solution::LeastGapMs);
        }
        eaten += board.getGems().size() - play.board.getGems().size();
        deaths += play.board.isDead() ? 1 : 0;
    }
    // With 500 gems and 40 deaths this gives 12; without a death the gems are divided by one.
    return static_cast<int>(eaten) / std::max(deaths, 1);
}

} // namespace maps

/*
 * Searches tick by tick for presses that win under several timings at once. In each tick
 * sproutsOf() extends every line of the beam by no press, a turn or a reverse, played under the
 * leading timing alone. survivors() takes these sprouts from the cheapest up, and grow() replays
 * them under the other timings, dropping those that die or stray from the lead. The search ends
 * when a line has won under all timings, when no line is left, or when the time is used up.
 */
#include "maps/play/Solver.h"

#include "maps/play/Distances.h"

#include <algorithm>
#include <map>

namespace maps {
namespace {

/// Every tick may hold one press.
constexpr int TickMs = Solution::LeastGapMs;

/// Between two frames, so that the rounding of a clock cannot move a press to another frame.
constexpr int FirstPressMs = 740;

// Costs, in pieces of detour.
constexpr float PressCost = 1.5F;
constexpr float HurryCost = 2;
constexpr float CloseShaveCost = 2;

constexpr int HurryMs = 2 * TickMs;
constexpr float CloseShave = 0.95F;

/// A play under another timing whose runner is further off than this has taken another way.
constexpr int StraySteps = 2;

/// So many plays may have the runner on one piece; more would crowd out those that try something else.
constexpr int PlaysPerPiece = 2;

/// One sequence of presses, and where it has led under each timing.
struct Line {
    // In the order of the timings given to solve(). The first is the lead, which sets the cost;
    // the others can only rule a line out.
    std::vector<Playthrough> plays;
    Solution solution;
    // The costs of presses and close shaves so far, without the way left, which is worked out
    // afresh each tick.
    float effort = 0;
};

/// A line with one more tick, so far played under the leading timing alone.
struct Sprout {
    // Points into the beam that sprouted it, so that beam must outlive the sprout.
    const Line* parent;
    std::optional<Press> press;
    Playthrough lead;
    float effort;
    float cost;
};

// The plays may finish in different ticks: a cleared one is stepped no further while the others
// catch up.
bool isWon(const Line& line)
{
    return std::ranges::all_of(line.plays, [](const Playthrough& play) { return play.board.isFinished(); });
}

// Judged at the one moment where a tick's play stops, so staying close for three ticks is charged
// three times.
bool isCloseShave(const PlayBoard& board)
{
    return std::ranges::any_of(board.getCharacters(), [&](const CharacterObject& other) {
        return other.index != board.getPlayerIdx() &&
               other.position.manhattanDist(board.getPlayer().position) < CloseShave;
    });
}

float effortOf(Press press, const Solution& before)
{
    // Presses lie on ticks of 250 ms, so only presses in neighbouring ticks are hurried: a gap of
    // 250 costs 3.5 in all, a gap of 500 just 1.5.
    const bool hurried = !before.presses.empty() && press.ms - before.presses.back().ms < HurryMs;
    return PressCost + (hurried ? HurryCost : 0);
}

void playTick(Playthrough& play, std::optional<Press> press, int ms)
{
    if (press)
        play.make(*press);
    // Stopping halfway leaves room for timings that press early or late. With a press 50 ms late,
    // the play has reached ms + 50, before the stop at ms + 125; the next press, 50 ms early, is
    // due at ms + 200, after it.
    play.runUntil(ms + TickMs / 2);
}

class Search {
public:
    Search(const PlayBoard& board, int width) : distances(board.getGraph()), width(width) {}

    std::optional<Solution> run(Line start)
    {
        std::vector<Line> beam{std::move(start)};
        for (int ms = FirstPressMs; ms < Playthrough::LongestMs - TickMs && !beam.empty(); ms += TickMs) {
            // The old beam is replaced only once survivors() has returned, as the sprouts still
            // refer to its lines.
            beam = survivors(sproutsOf(beam, ms), ms);
            // The beam is in order of cost, so this finds the cheapest of the lines won in this
            // tick.
            if (const auto won = std::ranges::find_if(beam, isWon); won != beam.end())
                return won->solution;
        }
        return std::nullopt;
    }

private:
    std::vector<Sprout> sproutsOf(const std::vector<Line>& beam, int ms)
    {
        const std::array<std::optional<Press>, 3> choices{std::nullopt, Press{ms, Button::Turn},
                                                          Press{ms, Button::Reverse}};
        std::vector<Sprout> sprouts;
        sprouts.reserve(beam.size() * choices.size());
        for (const Line& line : beam) {
            for (const std::optional<Press>& press : choices) {
                Playthrough lead = line.plays.front();
                playTick(lead, press, ms);
                // Dropped before any time is spent on the other timings.
                if (lead.board.isDead())
                    continue;
                const float effort = line.effort + (press ? effortOf(*press, line.solution) : 0) +
                                     (isCloseShave(lead.board) ? CloseShaveCost : 0);
                const float cost = effort + static_cast<float>(wayLeft(lead.board));
                sprouts.push_back({&line, press, std::move(lead), effort, cost});
            }
        }
        return sprouts;
    }

    std::vector<Line> survivors(std::vector<Sprout> sprouts, int ms) const
    {
        // A multimap, since sprouts of equal cost must all be kept.
        std::multimap<float, Sprout*> byCost;
        for (Sprout& sprout : sprouts)
            byCost.emplace(sprout.cost, &sprout);

        std::vector<Line> beam;
        std::map<SegmentId, int> crowds;
        for (auto next = byCost.begin(); next != byCost.end() && std::ssize(beam) < width; ++next) {
            // The piece is read before grow() moves the lead out of the sprout.
            int& crowd = crowds[next->second->lead.board.getPlayer().segment];
            // The limit rises with the width: 2 plays up to a width of 47, 4 at 64. Only sprouts
            // that grow() accepts count towards it.
            if (crowd >= std::max(PlaysPerPiece, width / 16))
                continue;
            if (std::optional<Line> line = grow(*next->second, ms)) {
                beam.push_back(std::move(*line));
                ++crowd;
            }
        }
        return beam;
    }

    /// Plays the tick under the other timings too. Nothing if one of them goes wrong.
    std::optional<Line> grow(Sprout& sprout, int ms) const
    {
        const Line& parent = *sprout.parent;
        Line line{.solution = parent.solution, .effort = sprout.effort};
        line.plays.reserve(parent.plays.size());
        line.plays.push_back(std::move(sprout.lead));
        for (const Playthrough& before : std::span(parent.plays).subspan(1)) {
            Playthrough& play = line.plays.emplace_back(before);
            playTick(play, sprout.press, ms);
            if (!keepsUp(play.board, line.plays.front().board))
                return std::nullopt;
        }
        // Stored with its nominal time; each play adds its own lateMs in make().
        if (sprout.press)
            line.solution.presses.push_back(*sprout.press);
        return line;
    }

    // A play may lag a little behind the lead, but must have the same bridges turned, or later
    // presses would act on a different board. A gem that only the lead has eaten is forgiven while
    // the runner is within StraySteps of it.
    bool keepsUp(const PlayBoard& board, const PlayBoard& lead) const
    {
        const auto isEatenInLead = [&](PlayBoard::Point gem) {
            return std::ranges::find(lead.getGems(), gem) == lead.getGems().end();
        };
        const auto isLeftBehind = [&](PlayBoard::Point gem) {
            return isEatenInLead(gem) && distances.between(board.getPlayer().segment,
                                                           board.getGraph().findByMidpoint(gem)) > StraySteps;
        };
        return !board.isDead() &&
               distances.between(board.getPlayer().segment, lead.getPlayer().segment) <= StraySteps &&
               std::ranges::equal(board.getBridges(), lead.getBridges(), {}, &BridgeObject::horizontal,
                                  &BridgeObject::horizontal) &&
               (board.getGems() == lead.getGems() || std::ranges::none_of(board.getGems(), isLeftBehind));
    }

    /// The way to the nearest gem, and the shortest tree that joins them all.
    int wayLeft(const PlayBoard& board)
    {
        std::vector<SegmentId> gems;
        // With no gems left the way is 0; otherwise the first gem replaces the start value.
        int nearest = board.getGems().empty() ? 0 : Distances::Unreachable;
        for (const PlayBoard::Point gem : board.getGems()) {
            gems.push_back(board.getGraph().findByMidpoint(gem));
            nearest = std::min(nearest, distances.between(board.getPlayer().segment, gems.back()));
        }
        // Many lines have the same gems left, so each tree is measured once. The runner's place is
        // not part of the key, which is why the nearest gem is looked up every time.
        const auto [tree, isNew] = trees.try_emplace(gems);
        // Each gem left adds one to the tree: a nearest gem 3 away, a tree of 5 and 4 gems make
        // 12.
        if (isNew)
            tree->second = treeLength(gems) + static_cast<int>(gems.size());
        return nearest + tree->second;
    }

    /// Grows the tree by the nearest gem, until none is left outside.
    int treeLength(const std::vector<SegmentId>& gems) const
    {
        // With no gems the loops are skipped, front() is not called and the length is 0.
        std::vector<std::pair<int, SegmentId>> outside;
        outside.reserve(gems.size());
        for (const SegmentId gem : gems)
            outside.emplace_back(distances.between(gems.front(), gem), gem);

        int length = 0;
        while (!outside.empty()) {
            // Moved to the back so that it can be popped without shifting the rest.
            std::swap(*std::ranges::min_element(outside), outside.back());
            const auto [gap, joined] = outside.back();
            outside.pop_back();
            length += gap;
            // Only the gem just joined can shorten a gap. With A to B 2, B to C 3 and A to C 5,
            // joining B lowers the gap of C from 5 to 3, and the tree is 5 long.
            for (auto& [otherGap, other] : outside)
                otherGap = std::min(otherGap, distances.between(joined, other));
        }
        return length;
    }

    Distances distances;
    int width;
    std::map<std::vector<SegmentId>, int> trees;
};

} // namespace

// Needs at least one timing, as every line is led by its first play.
std::optional<Solution> solve(const PlayBoard& board, std::span<const Timing> timings, int width)
{
    Line start;
    for (const Timing timing : timings)
        start.plays.emplace_back(board, timing).board.stopRecording();
    return Search(board, width).run(std::move(start));
}

} // namespace maps

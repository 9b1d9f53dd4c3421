/*
 * Carries out the map tool's commands: drafting mazes, drawing contact sheets, building and
 * solving maps, printing figures and recording the tutorial's replay. Building and solving share
 * one path: a selection becomes a list, worker threads take items from it, and each item is
 * checked against the rules, solved, written to files and read back for its line of figures.
 * Building adds a search on top, in which several random castings are won and the one nearest the
 * plan's aims is kept. Random choices come from dice with a given or fixed seed, so a command can
 * be repeated with the same result.
 */
#include "maps/Commands.h"

#include "foundation/error.h"
#include "game/replay/ReplayData.h"
#include "maps/ContactSheet.h"
#include "maps/MapFiles.h"
#include "maps/MapRules.h"
#include "maps/design/Casting.h"
#include "maps/play/Novice.h"
#include "maps/play/Solver.h"
#include "records/MonsterInfoItemBaseRef.h"
#include "records/UpgradeBaseRef.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>

namespace maps {
namespace {

// Bounds the random searches here, so that a hopeless style or plan ends in an error and not in an
// endless loop.
constexpr int ThrowsPerResult = 30;

/// A casting that so narrow a search cannot win is too hard for a person as well.
constexpr int CastingWidth = 20;
constexpr int SolvingWidth = 128;

bool isSelected(const std::string& name, const Selection& selection)
{
    return selection.empty() || std::ranges::any_of(selection, [&](const std::string& prefix) {
               return name.starts_with(prefix);
           });
}

std::vector<std::string> selectedMaps(const Selection& selection)
{
    std::vector<std::string> names = mapNames();
    std::erase_if(names, [&](const std::string& name) { return !isSelected(name, selection); });
    return names;
}

std::vector<Plan> selectedPlans(const Selection& selection)
{
    std::vector<Plan> plans;
    for (const std::string& text : readPlans()) {
        // One text can hold several plans, so the selection is applied to each plan's own name and
        // not to its file.
        std::ranges::copy_if(Plan::parseAll(text), std::back_inserter(plans),
                             [&](const Plan& plan) { return isSelected(plan.name, selection); });
    }
    return plans;
}

/// A failure is printed and keeps no other item from its turn. Throws at the end if there was one.
template <typename Item, typename Work>
void forEachInParallel(const std::vector<Item>& items, int jobs, Work work)
{
    // The shared counter hands out the items: `next++` is atomic, so no two workers get the same
    // index, and a worker that finishes early simply takes more. With 10 items and 4 jobs, the
    // workers stop when they draw 10 or above.
    std::atomic<std::size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < items.size(); index = next++) {
            try {
                work(items[index]);
            } catch (const std::exception& failure) {
                // Joined into one string first, so that the message and its line break go out in a
                // single insertion while other threads print.
                std::cerr << std::string(failure.what()) + '\n';
                ++failures;
            }
        }
    };

    std::vector<std::jthread> workers(jobs);
    std::ranges::generate(workers, [&] { return std::jthread(takeTurns); });
    // Destroying a jthread joins it, so past this line all work is done and the failure count is
    // final. It also has to happen before the locals that the workers use by reference go away.
    workers.clear();
    if (failures > 0)
        throw libp::error(libp::make_str("%0 of %1 maps failed", failures.load(), items.size()));
}

bool winsOnOtherDevices(const PlayBoard& board, const Solution& solution)
{
    return std::ranges::all_of(
        OtherDevices, [&](Timing timing) { return Playthrough(board, timing).follow(solution).has_value(); });
}

std::string figuresOf(const std::string& name)
{
    const PlayBoard board = PlayBoard::fromMapText(readMap(name));
    const Solution solution = readSolution(name);
    const std::optional<int> ms = Playthrough(board).follow(solution);
    // The runner is among the characters, hence the one taken off for the count of monsters. The
    // time is rounded to whole seconds: 61499 ms gives 61 and 61500 ms gives 62.
    return libp::make_str("%0: %1 gems, %2 bridges, %3 monsters, %4 gems a life, %5 presses %6%7", name,
                          board.getGems().size(), board.getBridges().size(), board.getCharacters().size() - 1,
                          noviceSurvival(board), solution.presses.size(),
                          ms ? libp::make_str("win in %0 s", (*ms + 500) / 1000) : "LOSE",
                          winsOnOtherDevices(board, solution) ? "" : " (60 Hz only)");
}

/// For other devices too, if that can be done.
std::optional<Solution> bestSolution(const PlayBoard& board, int width)
{
    std::vector<Timing> timings(ProvedTimings.begin(), ProvedTimings.end());
    timings.insert(timings.end(), OtherDevices.begin(), OtherDevices.end());
    // One solution has to win under all the timings at once. Only if none is found does the search
    // run again with the proved timings alone, so a hard map costs two searches.
    const std::optional<Solution> solution = solve(board, timings, width);
    return solution ? solution : solve(board, ProvedTimings, width);
}

void requireRulesKept(const std::string& name, const std::string& mapText)
{
    if (const std::vector<std::string> broken = brokenRules(mapText); !broken.empty())
        throw libp::error(name + " breaks the rule that " + broken.front());
}

struct Candidate {
    std::string mapText;
    Solution solution;
    double miss; ///< How far it is from what the plan asks.
};

// Lower is better. Distances are logarithms of ratios, so twice the aim is as bad as half of it:
// for an aim of 60 s, both 120 s and 30 s give 2 * 0.69 = 1.39. An aim of zero or less adds
// nothing. Failing on another device adds 0.5, as much as being about 28 percent too long. The
// solution must win on the board, or `value()` throws.
double missOf(const Plan& plan, const PlayBoard& board, const Solution& solution)
{
    constexpr double LengthWeight = 2;
    constexpr double OneDeviceMiss = 0.5;

    const auto apart = [](double actual, int aim) { return aim > 0 ? std::abs(std::log(actual / aim)) : 0; };
    return LengthWeight * apart(Playthrough(board).follow(solution).value() / 1000.0, plan.seconds) +
           apart(noviceSurvival(board), plan.survival) +
           (winsOnOtherDevices(board, solution) ? 0 : OneDeviceMiss);
}

// Nothing means bad luck, either no room for the cast or no win, and the caller throws the dice
// again. A broken rule throws instead and ends the whole plan, since the error passes through
// buildMap.
std::optional<Candidate> tryCasting(const Plan& plan, Dice& dice)
{
    const std::optional<Plan> placed = withCastPlaced(plan, dice);
    if (!placed)
        return std::nullopt;
    const std::string mapText = placed->mapText();
    requireRulesKept(plan.name, mapText);

    const PlayBoard board = PlayBoard::fromMapText(mapText);
    const std::optional<Solution> solution = bestSolution(board, CastingWidth);
    if (!solution)
        return std::nullopt;
    return Candidate{mapText, *solution, missOf(plan, board, *solution)};
}

void buildMap(const Plan& plan, int castings)
{
    // Without a length to aim for, the first casting that is won will do.
    const std::size_t wanted = plan.seconds > 0 ? castings : 1;
    // Each plan has its own dice with a fixed seed, so its map does not depend on the number of
    // jobs or on which thread builds it.
    Dice dice(0);
    std::vector<Candidate> candidates;
    // Castings that fail use up tries as well. With 5 castings wanted there are at most 35 tries,
    // and if those yield only 3 wins, the best of the 3 is taken.
    for (int tried = 0; tried < castings + ThrowsPerResult && candidates.size() < wanted; ++tried) {
        if (std::optional<Candidate> candidate = tryCasting(plan, dice))
            candidates.push_back(std::move(*candidate));
    }
    if (candidates.empty())
        throw libp::error(plan.name + " has no casting that opens safely and can be won");

    // Of equal misses the earliest wins, which keeps the choice repeatable.
    const Candidate& best = *std::ranges::min_element(candidates, {}, &Candidate::miss);
    writeMap(plan.name, best.mapText);
    writeSolution(plan.name, best.solution);
    std::cout << figuresOf(plan.name) + '\n' << std::flush;
}

void solveMap(const std::string& name)
{
    const std::string mapText = readMap(name);
    requireRulesKept(name, mapText);

    // The layout is fixed here, so the search may be wider than for a casting, which can be thrown
    // again if it is too hard.
    const std::optional<Solution> solution = bestSolution(PlayBoard::fromMapText(mapText), SolvingWidth);
    if (!solution)
        throw libp::error(name + " could not be won");
    writeSolution(name, *solution);
    std::cout << figuresOf(name) + '\n' << std::flush;
}

/// With the runner alone.
std::string previewOf(Plan plan)
{
    Dice dice(0);
    // The first role is the runner; the rest of this copy's cast is dropped.
    plan.cast.resize(1);
    return withCastPlaced(plan, dice).value().mapText();
}

} // namespace

void printDrafts(const std::string& style, DraftSize size, unsigned seed, int count)
{
    Dice dice(seed);
    for (int made = 0, tried = 0; made < count; ++tried) {
        // The limit counts tries over the whole run, not for each draft: 4 drafts share 120 tries.
        // `made` moves on only when a draft succeeds, so the printed numbers have no gaps.
        if (tried == count * ThrowsPerResult)
            throw libp::error("this style has too few mazes of that size");
        if (const std::optional<Sketch> sketch = draft(styles().at(style), size, dice))
            std::cout << "draft_" << made++ << '\n' << sketch->text() << '\n';
    }
}

void printContactSheet(const Selection& selection, bool ofPlans, int columns)
{
    std::vector<Exhibit> exhibits;
    if (ofPlans) {
        for (const Plan& plan : selectedPlans(selection))
            exhibits.push_back({plan.name, previewOf(plan)});
    } else {
        for (const std::string& name : selectedMaps(selection))
            exhibits.push_back({name, readMap(name)});
    }
    std::cout << contactSheet(exhibits, columns);
}

void buildMaps(const Selection& selection, int castings, int jobs)
{
    forEachInParallel(selectedPlans(selection), jobs,
                      [castings](const Plan& plan) { buildMap(plan, castings); });
}

void solveMaps(const Selection& selection, int jobs)
{
    forEachInParallel(selectedMaps(selection), jobs, solveMap);
}

void printFigures(const Selection& selection)
{
    for (const std::string& name : selectedMaps(selection))
        std::cout << figuresOf(name) << '\n';
}

void recordTutorialReplay()
{
    const std::string name = "basic0";
    const std::string mapText = readMap(name);
    Playthrough play(PlayBoard::fromMapText(mapText));
    // Following the solution also plays it on `play.board`, which is where the recording saved
    // below comes from.
    if (!play.follow(readSolution(name)))
        throw libp::error(name + " is not won by its solution");

    long long walker = 0;
    // The wrapper writes the type into the number it refers to, so `walker` is ready for the list
    // below.
    MonsterInfoItemBaseRef<false>(walker).type(MonsterKind::Walker);

    ReplayData replay;
    replay.monster_info = libp::DynamicList{walker, walker};
    replay.monster_upgrade = UpgradeBaseRef<false>::create();
    replay.map.print(mapText);
    replay.attempts.push_back(play.board.getReplayData());
    libp::shared_buf text;
    replay.serialize(text);
    writeFile("replay_tutorial.ns", text.make_str());
}

} // namespace maps

/*
 * Checks the shipped map files as a collection: their names, plans, rules and solutions, and then
 * what levels, homes and opponents must fulfil besides. Most tests walk through mapNames, with a
 * prefix to pick one family, and load each map by its name. To compare mazes, their pieces become
 * a Layout, a set of whole numbers that can be mirrored and looked up. Maps, plans, solutions and
 * rosters are read from separate files that have to agree, so a map that is added or renamed needs
 * its partners, and the counts here, changed with it.
 */
#include "foundation/text/make_str.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "maps/MapFiles.h"
#include "maps/MapRules.h"
#include "maps/design/Plan.h"
#include "maps/play/Playthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

using namespace maps;
using testing::Contains;
using testing::Gt;
using testing::IsEmpty;
using testing::IsSubsetOf;

constexpr int StarterCount = 8;
constexpr int OpponentCount = 14;

/// Midpoints, in half cells.
using Layout = std::set<std::pair<int, int>>;

// The placeholders are filled by position, so planet 1 and level 2 give "single/single_1_2".
std::string levelName(int planet, int level)
{
    return libp::make_str("single/single_%0_%1", planet, level);
}

PlayBoard boardNamed(const std::string& name)
{
    return PlayBoard::fromMapText(readMap(name));
}

// Doubling turns half cells into whole numbers that compare exactly: a piece at 5.5, 4 is kept as
// 11, 8. A flip measures from the far edge instead, which mirrors the maze about the middle of the
// grid.
Layout layoutOf(const std::string& name, bool flipX = false, bool flipY = false)
{
    Layout layout;
    for (const PlayBoard::Point piece : boardNamed(name).getGraph().getPlainMidpoints()) {
        layout.emplace(2 * (flipX ? map_format::Cols - piece.x : piece.x),
                       2 * (flipY ? map_format::Rows - piece.y : piece.y));
    }
    return layout;
}

// The player's own character is left out. Sorting by roster index rather than by place on the
// board lets entry i be compared with slot i of a roster.
std::vector<CharacterInfo> monstersOf(const PlayBoard& board)
{
    std::vector<CharacterInfo> monsters;
    for (const CharacterObject& character : board.getCharacters()) {
        if (character.index != board.getPlayerIdx())
            monsters.push_back(character.info);
    }
    std::ranges::sort(monsters, {}, &CharacterInfo::index);
    return monsters;
}

// Keeps the order and the duplicates of monstersOf, so two monsters of a kind give two entries. A
// test that wants the distinct kinds makes a set of them.
std::vector<int> kindsOf(const PlayBoard& board)
{
    std::vector<int> kinds;
    std::ranges::transform(monstersOf(board), std::back_inserter(kinds), &CharacterInfo::monster_type);
    return kinds;
}

/// The starters and the templates.
std::vector<std::string> homeNames()
{
    std::vector<std::string> names = mapNames("basic");
    std::ranges::copy(mapNames("template/"), std::back_inserter(names));
    return names;
}

TEST(ShippedMaps, AreThoseThatTheGameAsksFor)
{
    std::set<std::string> expected{"template/template_s_1"};
    // One counter gives both numbers: the quotient is the planet and the remainder the level.
    for (int i = 0; i < AppConst::PlanetCount * AppConst::LevelsPerPlanet; ++i)
        expected.insert(levelName(i / AppConst::LevelsPerPlanet, i % AppConst::LevelsPerPlanet));
    // Two groups of 18, so 20 gives template_1_2.
    for (int i = 0; i < 2 * 18; ++i)
        expected.insert(libp::make_str("template/template_%0_%1", i / 18, i % 18));
    for (int i = 0; i < StarterCount; ++i)
        expected.insert(libp::make_str("basic%0", i));
    for (int i = 0; i < 4; ++i)
        expected.insert(libp::make_str("tutorial_%0", i));
    // Quotient and remainder write the number with two digits: 7 gives opponent_07 and 13 gives
    // opponent_13.
    for (int i = 0; i < OpponentCount; ++i)
        expected.insert(libp::make_str("opponents/opponent_%0%1", i / 10, i % 10));

    // The comparison goes by order, and a set is sorted and holds no duplicates, so mapNames must
    // return its names sorted and once each. A missing map and an extra one both fail.
    EXPECT_THAT(mapNames(), testing::ElementsAreArray(expected));
}

TEST(ShippedMaps, HaveThePathsOfTheirPlans)
{
    std::vector<std::string> planned;
    for (const std::string& text : readPlans()) {
        for (const Plan& plan : Plan::parseAll(text)) {
            planned.push_back(plan.name);
            const auto pieces = boardNamed(plan.name).getGraph().getPlainMidpoints();
            // The order of the pieces is free, but their number and places must match.
            EXPECT_TRUE(std::ranges::is_permutation(pieces, plan.sketch.plainPieces())) << plan.name;
        }
    }
    // Each map must be planned exactly once. A map without a plan fails here, and so does one that
    // is planned twice.
    EXPECT_THAT(planned, testing::UnorderedElementsAreArray(mapNames()));
}

TEST(ShippedMaps, KeepTheRules)
{
    for (const std::string& name : mapNames())
        EXPECT_THAT(brokenRules(readMap(name)), IsEmpty()) << name;
}

TEST(ShippedMaps, AreWonByTheirSolutionsAtAPersonsPace)
{
    // Looks at neighbouring presses. After one at 1000 ms, the next at 1249 ms is too close and
    // one at 1250 ms is not.
    const auto areTooClose = [](Press a, Press b) { return b.ms - a.ms < 250; };
    for (const std::string& name : mapNames()) {
        const Solution solution = readSolution(name);
        EXPECT_EQ(std::ranges::adjacent_find(solution.presses, areTooClose), solution.presses.end()) << name;
        // The same presses have to win under each of these timings, on a board loaded afresh for
        // each.
        for (const Timing timing : ProvedTimings)
            EXPECT_TRUE(Playthrough(boardNamed(name), timing).follow(solution))
                << name << ' ' << timing.lateMs;
    }
}

TEST(ShippedMaps, NoTwoAreAlikeEvenWhenMirrored)
{
    // A piece that has moved counts twice, once for the place it left and once for its new one, so
    // six moved pieces are just enough.
    constexpr std::size_t LeastDifference = 12;
    std::vector<std::string> names = homeNames();
    std::ranges::copy(mapNames("single/"), std::back_inserter(names));

    std::vector<std::pair<std::string, Layout>> earlier;
    for (const std::string& name : names) {
        const Layout layout = layoutOf(name);
        for (const auto& [otherName, other] : earlier) {
            std::vector<Layout::value_type> difference;
            // The algorithm needs both ranges sorted, which a Layout is by being a set.
            std::ranges::set_symmetric_difference(layout, other, std::back_inserter(difference));
            EXPECT_GE(difference.size(), LeastDifference) << name << " and " << otherName;
        }
        // The values 0 to 3 stand for no flip, x, y and both. They are stored after the
        // comparisons, so a symmetric maze is not compared with itself. Mirroring the earlier maze
        // alone is enough, since mirroring both would change nothing.
        for (const int flips : {0, 1, 2, 3})
            earlier.emplace_back(name, layoutOf(name, flips % 2 == 1, flips / 2 == 1));
    }
}

TEST(Levels, EachPlanetBringsInTheNextMonster)
{
    EXPECT_THAT(kindsOf(boardNamed(levelName(0, 0))), IsEmpty());

    std::vector<int> known;
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        // The list is carried over from planet to planet. A level must have the newest kind and
        // may have any of the earlier ones, but none that is still to come.
        known.push_back(AppConst::ListMonsterOrder()[planet]);
        // The first two levels of the first planet are let off; the very first was checked above
        // to have no monsters at all.
        for (int level = planet == 0 ? 2 : 0; level < AppConst::LevelsPerPlanet; ++level) {
            const std::vector<int> kinds = kindsOf(boardNamed(levelName(planet, level)));
            EXPECT_THAT(std::set(kinds.begin(), kinds.end()),
                        testing::AllOf(Contains(known.back()), IsSubsetOf(known)))
                << levelName(planet, level);
        }
    }
}

TEST(Levels, BridgesMonstersAndLengthRiseFromPlanetToPlanet)
{
    // Bridges, characters and winning time, in that order. The zeros make the first planet show
    // something of each.
    std::array<std::size_t, 3> before{};
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        std::array<std::size_t, 3> sums{};
        for (const std::string& name : mapNames(libp::make_str("single/single_%0", planet))) {
            const PlayBoard board = boardNamed(name);
            sums[0] += board.getBridges().size();
            sums[1] += board.getCharacters().size();
            sums[2] += Playthrough(board).follow(readSolution(name)).value();
        }
        // Each sum must be greater than its counterpart on the planet before; an equal one fails.
        EXPECT_THAT(sums, testing::Pointwise(Gt(), before)) << "planet " << planet;
        before = sums;
    }
}

TEST(Levels, RunFromAboutTenSecondsToAboutNinety)
{
    // The time comes in milliseconds. Calling value on it also demands that the stored solution
    // wins.
    const auto secondsOf = [](const std::string& name) {
        return Playthrough(boardNamed(name)).follow(readSolution(name)).value() / 1000;
    };
    EXPECT_THAT(secondsOf(levelName(0, 0)), testing::AllOf(testing::Ge(5), testing::Le(15)));
    const int last = AppConst::PlanetCount - 1;
    EXPECT_THAT(secondsOf(levelName(last, AppConst::LevelsPerPlanet - 1)),
                testing::AllOf(testing::Ge(60), testing::Le(120)));
}

TEST(Homes, HoldNoItemsAndNobodyUnderTheEditorsPanel)
{
    for (const std::string& name : homeNames()) {
        const PlayBoard board = boardNamed(name);
        EXPECT_THAT(board.getItems(), IsEmpty()) << name;
        // A starter has exactly one monster and a template has none.
        EXPECT_EQ(monstersOf(board).size(), name.starts_with("basic") ? 1 : 0) << name;
        // The player's character is held to this bound too, not just the monsters.
        for (const CharacterObject& character : board.getCharacters())
            EXPECT_GE(character.position.y, 2) << name;
    }
}

TEST(Opponents, LiveInMazesThatAPlayerCouldHaveBuilt)
{
    constexpr int LargestSupply = 36;
    std::set<Layout> homes;
    for (const std::string& name : homeNames())
        homes.insert(layoutOf(name));

    // Opened once and read in step with the names, so the rosters must stand in the order in which
    // mapNames returns the opponents.
    std::istringstream rosters(readFile("opponents/rosters.txt"));
    for (const std::string& name : mapNames("opponents/")) {
        SCOPED_TRACE(name);
        std::string number, nickname, roster;
        // The nickname ends at the first space, so it has to be one word. The rest of the line is
        // the roster.
        std::getline(rosters >> number >> nickname, roster);
        EXPECT_TRUE(name.ends_with(number));
        EXPECT_TRUE(homes.contains(layoutOf(name)));

        const std::vector<CharacterInfo> monsters = monstersOf(boardNamed(name));
        std::istringstream slots(roster);
        std::vector<int> kinds;
        int supply = 0;
        char colon = 0;
        // A slot is a number, a separating character and a number. The kind is added in the loop's
        // step, so inside the body the size of kinds is still the index of the current slot.
        for (int kind = 0, level = 0; slots >> kind >> colon >> level; kinds.push_back(kind)) {
            EXPECT_EQ(monsters.at(kinds.size()).index, std::ssize(kinds));
            EXPECT_LE(level, AppConst::MaxMonsterLevel);
            supply += AppConst::ValueMonsterSupply(kind, level);
        }
        // Lengths are compared as well, so a monster on the board without a slot fails here.
        EXPECT_EQ(kinds, kindsOf(boardNamed(name)));
        EXPECT_LE(supply, LargestSupply);
    }
}

} // namespace

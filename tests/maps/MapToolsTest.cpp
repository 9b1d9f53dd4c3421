/*
 * Tests the tools that draft, cast, check and solve maze maps, mostly on mazes of a single row
 * written inline. planOf turns a cast and a row into a Plan, and the plan's map text then goes to
 * the rules, the solver or the novice. The rules are tried on plans that break one of them, and
 * then on map text edited by hand, for mistakes that a plan cannot express. Refusals are tested as
 * well: no solution for a maze that is cut in two, and an error for a plan or solution that cannot
 * be parsed.
 */
#include "foundation/error.h"
#include "maps/MapRules.h"
#include "maps/design/Casting.h"
#include "maps/design/Drafter.h"
#include "maps/play/Novice.h"
#include "maps/play/Solver.h"

#include <gmock/gmock.h>

namespace {

using namespace maps;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A plan whose sketch is empty but for this row, which lies between y = 4 and y = 5.
Plan planOf(const std::string& cast, const std::string& row)
{
    // Three empty rows go above the given row and three below, which makes it the fourth of seven.
    const std::string space = ".................\n.................\n.................\n";
    return Plan::parseAll("; A comment.\nsample " + cast + '\n' + space + row + '\n' + space).at(0);
}

TEST(MapTools, EveryStyleDraftsMazesThatCanBeCastAndWon)
{
    // Each style gets fresh dice built from the same number, so its drafts do not depend on the
    // styles tried before it.
    for (const auto& [name, style] : styles()) {
        SCOPED_TRACE(name);
        Dice dice(1);
        std::optional<Sketch> sketch;
        for (int attempt = 0; attempt < 30 && !sketch; ++attempt)
            sketch = draft(style, {}, dice);
        // A draft may come back empty. Thirty in a row that do so fail the test here, before the
        // sketch is used.
        ASSERT_TRUE(sketch);

        // The sketch's text has no heading, so a name and a cast of two walkers are put before it
        // to make a whole plan.
        const Plan plan = Plan::parseAll("sample walker walker\n" + sketch->text()).at(0);
        const std::string mapText = withCastPlaced(plan, dice).value().mapText();

        EXPECT_THAT(brokenRules(mapText), IsEmpty());
        const Solution solution = solve(PlayBoard::fromMapText(mapText), ProvedTimings, 20).value();
        // The solution is written out and parsed again before it is followed, so a loss in its
        // text form fails here too.
        EXPECT_TRUE(Playthrough(PlayBoard::fromMapText(mapText)).follow(Solution::parse(solution.text())));
    }
}

TEST(MapTools, TheRulesCatchUnfairAndUnwinnableMaps)
{
    const std::string runner = "runner at 1.5 5 > ";
    // Each case holds a cast, a row and a part of the complaint. ElementsAre with one matcher
    // wants exactly one complaint, so a map that breaks a second rule fails as well.
    const std::vector<std::array<std::string, 3>> cases{
        {runner, ".#####O##.####...", "reached"},
        {runner, ".#####OO######...", "room to turn"},
        {runner, ".#############...", "a bridge"},
        {runner + "walker at 7.5 5 <", ".##########O##...", "nobody is hit"},
        // Only a runner who reverses at once meets this walker.
        {runner + "walker at 6.5 4 <", ".##########O##...", "nobody is hit"},
    };
    for (const auto& [cast, row, rule] : cases)
        EXPECT_THAT(brokenRules(planOf(cast, row).mapText()), ElementsAre(HasSubstr(rule))) << cast << row;
}

/// The text with `from` replaced by `to`.
std::string edited(std::string text, const std::string& from, const std::string& to)
{
    // The first occurrence alone is replaced. Without one the expectation fails and the text comes
    // back as it was, since replacing at npos would throw.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(MapTools, TheRulesCatchMistakesThatNoPlanCanMake)
{
    const std::string mapText = planOf("runner at 1.5 5 > walker at 13.5 4 >", ".#####O#######...").mapText();
    const std::string bridgeHalf = R"(<Path pos="6#4" ori="0" type="2" />)";
    const std::vector<std::array<std::string, 3>> cases{
        // Kind 3 lies among the monsters' numbers, but no planet fields it.
        {R"(type="512")", R"(type="515")", "known kind"},
        // A plain piece on the bridge's right side.
        {bridgeHalf, bridgeHalf + "\n  " + R"(<Path pos="6#4" ori="1" type="1" />)", "room to turn"},
    };
    // The unedited map has to pass first, or a complaint below might not come from the edit.
    ASSERT_THAT(brokenRules(mapText), IsEmpty());
    for (const auto& [from, to, rule] : cases)
        EXPECT_THAT(brokenRules(edited(mapText, from, to)), Contains(HasSubstr(rule))) << to;
}

TEST(MapTools, TheSolverAdmitsDefeat)
{
    // The gap at column 4 parts the runner's stretch, columns 1 to 3, from the one at columns 5 to
    // 8.
    const Plan apart = planOf("runner at 1.5 5 >", ".#O#.####........");
    EXPECT_FALSE(solve(PlayBoard::fromMapText(apart.mapText()), ProvedTimings, 4));
}

TEST(MapTools, ANoviceFaresWorseAgainstMoreMonsters)
{
    const auto survival = [](const std::string& monsters) {
        return noviceSurvival(
            PlayBoard::fromMapText(planOf("runner at 1.5 5 > " + monsters, ".####O#####O####.").mapText()));
    };
    // The sprinter joins the same walker on the same row, so the added monster is the one
    // difference between the two figures.
    EXPECT_LT(survival("walker at 14.5 5 < sprinter at 14.5 4 >"), survival("walker at 14.5 5 <"));
}

TEST(MapTools, MistakesInPlansAndSolutionsAreRefused)
{
    // planOf does no more than parse, so these plans must be refused by Plan::parseAll itself,
    // before any cast is placed or map text made.
    EXPECT_THROW(planOf("dragon", ".#####O#######..."), libp::error);
    EXPECT_THROW(planOf("walker at 3.5 5", ".#####O#######..."), libp::error);
    EXPECT_THROW(planOf("", ".O############..."), libp::error);
    EXPECT_THROW(planOf("", "######O#######..."), libp::error);
    EXPECT_THROW(planOf("bridges 2", ".####...####....."), libp::error);
    EXPECT_THROW(Solution::parse("740 turn\n990 jump\n"), libp::error);
}

} // namespace

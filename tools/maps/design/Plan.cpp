/*
 * Turns the written notation into plans, and a plan into the text of a map. parseAll splits the
 * text into paragraphs and hands each to readBody, which reads it word by word and may borrow the
 * sketch of a plan already finished. Mistakes are thrown as libp::error from wherever they are
 * found and get the plan's name in parseAll. mapText goes the other way, putting paths, bridges,
 * stars and placed roles on an EditBoard that writes the result.
 */
#include "maps/design/Plan.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "game/edit/EditBoard.h"
#include "maps/design/Bridging.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

namespace maps {
namespace {

// The last resort of readBody for a word it doesn't know, hence an error that speaks of words as
// well as characters.
int kindNamed(const std::string& name)
{
    using namespace MonsterKind;
    static const std::map<std::string, int> kinds{
        {"runner", None},       {"walker", Walker},   {"turner", Turner}, {"sprinter", Sprinter},
        {"beamer", Beamer},     {"freezer", Freezer}, {"lurker", Lurker}, {"charger", Charger},
        {"launcher", Launcher}, {"hopper", Hopper},
    };
    if (!kinds.contains(name))
        throw libp::error("there is no such word or character as " + name);
    return kinds.at(name);
}

// Skips white space first, even for a char, so a heading may stand apart from its numbers. Text
// that doesn't parse as the type fails just like a missing word.
template <typename Value>
Value read(std::istream& words)
{
    Value value{};
    if (!(words >> value))
        throw libp::error("a value is missing");
    return value;
}

// The x must be taken from the stream before the y. Braced lists evaluate from left to right,
// which readBody also needs to get a star's point before its seconds.
libp::Point<float> readPoint(std::istream& words)
{
    const auto x = read<float>(words);
    return {x, read<float>(words)};
}

Plan::Place readPlace(std::istream& words)
{
    const libp::Point<float> piece = readPoint(words);
    // The position in this string is the index into quad_directions, so the two must keep the same
    // order.
    const auto heading = std::string_view(">^<v").find(read<char>(words));
    if (heading == std::string_view::npos)
        throw libp::error("a heading is one of > ^ < v");
    return {piece, libp::quad_directions[heading]};
}

Sketch bridged(const Sketch& sketch, int count)
{
    // A fixed seed, so that reading the same plan again throws the same dice.
    Dice dice(0);
    const std::optional<Sketch> result = withBridges(sketch, count, dice);
    if (!result)
        throw libp::error("that many bridges do not fit, or do not join the loops");
    return *result;
}

// Finds finished plans only, so a plan can't name itself or a later one. The reference points into
// the vector and must be copied before the vector grows, as readBody does.
const Sketch& sketchOf(const std::vector<Plan>& plans, const std::string& name)
{
    const auto plan = std::ranges::find(plans, name, &Plan::name);
    if (plan == plans.end())
        throw libp::error("no earlier plan of this file is named " + name);
    return plan->sketch;
}

void readBody(std::istream& words, const std::vector<Plan>& earlier, Plan& plan)
{
    std::vector<std::string> picture;
    std::string model;
    int bridges = 0;
    for (std::string word; words >> word;) {
        // A row can't begin with a bridge mark, since column 0 holds no bridge; these two marks
        // therefore tell a row from a word.
        if (word.starts_with('.') || word.starts_with('#'))
            picture.push_back(word);
        else if (word == "bridges")
            bridges = read<int>(words);
        else if (word == "on")
            model = read<std::string>(words);
        else if (word == "seconds")
            plan.seconds = read<int>(words);
        else if (word == "survival")
            plan.survival = read<int>(words);
        else if (word == "rostered")
            plan.rostered = true;
        else if (word == "star")
            plan.stars.push_back({readPoint(words), read<int>(words)});
        else if (word == "at" && !plan.cast.empty())
            plan.cast.back().place = readPlace(words);
        else
            plan.cast.push_back({.kind = kindNamed(word)});
    }

    // Supplies the runner where the plan doesn't begin with one, as the cast has to start with it.
    if (plan.cast.empty() || plan.cast.front().kind != MonsterKind::None)
        plan.cast.insert(plan.cast.begin(), {.kind = MonsterKind::None});
    // Left until the words have run out, so "bridges" and "on" may stand anywhere in the body. A
    // named model takes precedence over a picture.
    plan.sketch = model.empty() ? Sketch::parse(picture) : sketchOf(earlier, model);
    if (bridges > 0)
        plan.sketch = bridged(plan.sketch, bridges);
}

/// The paragraphs, without their comments.
std::vector<std::string> paragraphsOf(const std::string& text)
{
    std::vector<std::string> paragraphs(1);
    std::istringstream lines(text);
    // An empty line starts a new paragraph, while a line that begins with a semicolon vanishes and
    // so doesn't split one. "walker ; slow" keeps "walker ".
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            paragraphs.emplace_back();
        else if (!line.starts_with(';'))
            paragraphs.back() += line.substr(0, line.find(';')) + '\n';
    }
    // Several empty lines in a row, or a paragraph of nothing but comments, leave empty strings
    // behind.
    std::erase(paragraphs, "");
    return paragraphs;
}

} // namespace

std::vector<Plan> Plan::parseAll(const std::string& text)
{
    std::vector<Plan> plans;
    for (const std::string& paragraph : paragraphsOf(text)) {
        std::istringstream words(paragraph);
        Plan plan;
        words >> plan.name;
        try {
            readBody(words, plans, plan);
        } catch (const libp::error& mistake) {
            throw libp::error(plan.name + ": " + mistake.what());
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::string Plan::mapText() const
{
    EditBoard board;
    for (const libp::Point<float> piece : sketch.plainPieces())
        board.addPath(piece);
    // plainPieces leaves out the arms, so bridges are added on their own, by the centre of their
    // cell: cell 5,3 gives 5.5,3.5. A path below means that the arms run horizontally, as
    // canHoldBridge demands the same above.
    for (const Sketch::Cell cell : sketch.bridges) {
        board.addBridge({static_cast<float>(cell.x) + 0.5F, static_cast<float>(cell.y) + 0.5F},
                        sketch.hasPathBelow(cell) ? libp::Orientation::Horizontal
                                                  : libp::Orientation::Vertical);
    }
    for (const Star& star : stars)
        board.addItem(star.piece, ItemType::Star, star.seconds);

    int slot = 0;
    for (const Role& role : cast) {
        const bool isRunner = role.kind == MonsterKind::None;
        const CharacterType type = isRunner ? CharacterType::Player : monsterType(role.kind);
        // The slot is taken before the place is looked at, so a monster without a place still uses
        // up its number and the later ones keep theirs.
        const int index = rostered && !isRunner ? slot++ : CharacterInfo::NoRosterIndex;
        if (role.place)
            board.addCharacter(role.place->piece, {type, role.place->heading, index});
    }

    libp::shared_buf text;
    board.build(text);
    return text.make_str();
}

} // namespace maps

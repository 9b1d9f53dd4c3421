/*
 * Checks a map text against the rules for shipped maps and names the broken ones. The text is
 * loaded twice, onto a play board for its paths, bridges, characters and opening, and into the
 * editor for validity and for a lossless round trip. The safe opening is proved by playing: a
 * recursive search tries waiting and both buttons at every step, on copies of the playthrough.
 */
#include "maps/MapRules.h"

#include "foundation/buffers/shared_buf.h"
#include "game/edit/EditBoard.h"
#include "game/map/MapData.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "maps/play/Distances.h"
#include "maps/play/Playthrough.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace maps {
namespace {

constexpr int SafeOpeningMs = 1500;

// Takes the playthrough by value, as each branch plays on from its own copy. At each step it
// waits, reverses or turns, and one death anywhere fails the whole search. With a step of 250 ms
// there are six choices of three up to 1500 ms, so at most 3^6 = 729 courses. A game that ends
// early counts as survived unless the runner is dead.
bool survivesFrom(Playthrough play, int ms)
{
    play.runUntil(ms);
    if (play.isOver() || ms >= SafeOpeningMs)
        return !play.board.isDead();

    const int next = ms + Solution::LeastGapMs;
    const auto survivesPress = [&](Button button) {
        Playthrough pressed = play;
        pressed.make({ms, button});
        return survivesFrom(std::move(pressed), next);
    };
    return survivesFrom(play, next) && survivesPress(Button::Reverse) && survivesPress(Button::Turn);
}

// A multiset, so the order of lines does not matter but their number does: a line that appears
// twice in one text and once in the other makes a difference.
std::multiset<std::string> linesOf(const std::string& text)
{
    std::multiset<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.insert(line);
    return lines;
}

bool writesBack(const EditBoard& editor, const std::string& mapText)
{
    libp::shared_buf written;
    editor.build(written);
    return linesOf(written.make_str()) == linesOf(mapText);
}

bool canTurnFreely(const PathGraph& graph, const BridgeObject& bridge)
{
    const auto isBare = [&](SegmentId arm) { return graph.piece(arm).side == arm; };
    const auto isNear = [&](const BridgeObject& other) { return other.centre.dist(bridge.centre) < 1.5F; };
    // The bridge finds itself at distance 0, so a count of 1 means that no other centre lies
    // within 1.5.
    return std::ranges::all_of(std::array{bridge.right(), bridge.top(), bridge.left(), bridge.bottom()},
                               isBare) &&
           std::ranges::count_if(graph.getBridges(), isNear) == 1 && bridge.centre.x > 1 &&
           bridge.centre.x < map_format::Cols - 1;
}

bool isConnected(const PathGraph& graph)
{
    // Reaching every piece from piece 0 is enough to show that the paths hang together.
    const Distances distances(graph);
    for (SegmentId piece = 0; piece < std::ssize(graph.getPieces()); ++piece) {
        if (distances.between(0, piece) == Distances::Unreachable)
            return false;
    }
    return true;
}

bool isFielded(const CharacterObject& character)
{
    // The runner passes by its character type; anyone else must be of a kind in the list of
    // monsters.
    return character.info.type == CharacterType::Player ||
           std::ranges::count(AppConst::ListMonsterOrder(), character.info.monster_type()) > 0;
}

} // namespace

bool opensSafely(const PlayBoard& board)
{
    Playthrough play(board);
    // Switched off before the search starts, because each branch copies the board and would go on
    // recording for itself.
    play.board.stopRecording();
    return survivesFrom(std::move(play), 0);
}

std::vector<std::string> brokenRules(const std::string& mapText)
{
    const PlayBoard board = PlayBoard::fromMapText(mapText);
    const PathGraph& graph = board.getGraph();
    MapData map;
    map.parse(mapText.c_str());
    EditBoard editor;
    editor.load(&map);
    const MazeValidity validity = editor.checkValidity();

    std::vector<std::string> broken;
    // The arguments are worked out before the call, so every check runs even after one has failed.
    // The order of the calls is the order of the result, and a caller that reports just the first
    // broken rule depends on it.
    const auto require = [&](bool kept, const char* rule) {
        if (!kept)
            broken.emplace_back(rule);
    };
    require(writesBack(editor, mapText), "the editor loads and writes it without loss");
    require(validity == MazeValidity::Valid || validity == MazeValidity::StarPlaced,
            "it has one runner, a bridge, and neither dead ends nor junctions");
    require(std::ranges::all_of(graph.getBridges(),
                                [&](const auto& bridge) { return canTurnFreely(graph, bridge); }),
            "every bridge has room to turn");
    require(!board.getGems().empty() && isConnected(graph), "there are gems, and all can be reached");
    require(std::ranges::all_of(board.getCharacters(), isFielded), "every monster is of a known kind");
    require(opensSafely(board), "nobody is hit in the first second and a half");
    return broken;
}

} // namespace maps

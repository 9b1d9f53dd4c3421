/*
 * Registers pictures of the playing field for each track set: one of the full maze and three of
 * real levels. The global topic is built at program start, but it stores only names and functions.
 * Boards are loaded and their nodes built when the studio runs a picture. None of these functions
 * takes a shot, so the studio does so after its settling time.
 */
#include "builders/board/Backgrounds.h"
#include "builders/board/BoardNodes.h"
#include "builders/board/CharacterNodes.h"
#include "builders/board/TrackSet.h"
#include "engine/effects/ProgressTimer.h"
#include "foundation/text/make_str.h"
#include "gallery/Topic.h"
#include "services/files/ResourceBank.h"
#include "support/FullMaze.h"

namespace {

using gallery::Studio;

void showBoard(Studio& studio, int set, const PlayBoard& board)
{
    // Loaded first, before the nodes that are drawn for this set are built.
    loadTrackSet(set);
    studio.put(NodeBuilder::createPlayBackground(set), at(0, 0));
    engine::Node& paths = *studio.put(NodeBuilder::createPathNode(board));
    const auto on = [](PlayBoard::Point point) { return at(path_node::toPosition(point)); };

    for (const BridgeObject& bridge : board.getBridges()) {
        engine::Node* node =
            place(paths, NodeBuilder::createBridgeNode(bridge.index, &bridge), on(bridge.centre));
        bridge_node::showFocus(*node, bridge.index == board.getFocusedBridge());
    }
    for (const PlayBoard::Point gem : board.getGems())
        addSprite(paths, "obj_gem.png", on(gem));
    for (const ItemObject& item : board.getItems()) {
        place(paths, NodeBuilder::createItemNode(item), on(item.position));
        // Only items with a limited time get a timer, placed over the item.
        if (item.duration > 0)
            place(paths, NodeBuilder::createItemTimer(), on(item.position));
    }
    for (const CharacterObject& character : board.getCharacters())
        place(paths, NodeBuilder::createCharacterNode(character, 10 * set), on(character.position));
}

PlayBoard loadLevel(int planet, int level)
{
    // Planet 4 and level 5 give "single_4_5.xml".
    const auto text = ResourceBank::instance()->load(libp::make_str("single_%0_%1.xml", planet, level));
    return PlayBoard::fromMapText(text.get());
}

/// For each track set, the maze with every monster and a level of an early, a middle and a late planet.
std::vector<gallery::Picture> boards()
{
    std::vector<gallery::Picture> pictures;
    for (int set = 0; set < track_set::Count; ++set) {
        pictures.push_back({libp::make_str("set%0_all_monsters", set),
                            [set](Studio& studio) { showBoard(studio, set, fullMaze().board()); }});
        // Set 1 gets planets 1, 4 and 7, with levels 2, 5 and 8.
        for (const int planet : {set, set + 3, set + 6})
            pictures.push_back({libp::make_str("set%0_planet%1", set, planet), [=](Studio& studio) {
                                    // Both numbers are captured by value, since the function runs
                                    // long after these loops have ended.
                                    showBoard(studio, set, loadLevel(planet, planet + 1));
                                }});
    }
    return pictures;
}

// The topic's name goes in front, as in "board_set1_planet4".
const gallery::Topic Boards("board", boards());

} // namespace

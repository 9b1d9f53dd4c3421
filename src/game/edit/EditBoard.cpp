/*
 * Adds objects to the four layers of the edited maze, and counts and removes its characters. Each
 * add method snaps the point to a tile centre or an edge midpoint and hands the object to
 * `addObject`, which alone checks the place and gives the key. The key counter is shared by the
 * layers, so a key found in one is in no other.
 */
#include "game/edit/EditBoard.h"

#include "game/map/Grid.h"
#include "game/rules/AppConst.h"

#include <algorithm>

EditBoard::EditBoard(std::function<int()> tutorialStage) : tutorial_stage(std::move(tutorialStage)) {}

int EditBoard::getNextKey()
{
    // Counts before returning, so the first key is 1 and none equals `NoKey`, which is -1.
    return ++key_counter;
}

template <typename Object>
int EditBoard::addObject(ObjectLayer<Object>& layer, Object object)
{
    // Tested before a key is drawn, so a refused object uses up no number. Bridges obey the same
    // narrower boundary as the rest.
    if (!checkBoundary(object.pos, false) || layer.at(object.pos))
        return NoKey;
    object.key = getNextKey();
    layer.add(object);
    return object.key;
}

int EditBoard::addPath(Point point)
{
    // Snapped first, because the orientation is read from the edge's midpoint: (7.5, 5) is
    // horizontal, (8, 4.5) vertical.
    const Point edge = getNormalizedEdge(point);
    return addObject(placed_paths, {.pos = edge, .ori = orientationOf(edge)});
}

int EditBoard::addBridge(Point point, libp::Orientation ori)
{
    return addObject(placed_bridges, {.pos = getNormalizedTile(point), .ori = ori});
}

int EditBoard::addItem(Point point, ItemType type, int dur)
{
    return addObject(placed_items, {.dur = dur, .type = type, .pos = getNormalizedEdge(point)});
}

int EditBoard::addCharacter(Point point, CharacterInfo info)
{
    const Point edge = getNormalizedEdge(point);
    const libp::QuadDirection heading = info.dir == libp::QuadDirection::None ? grid::along(edge) : info.dir;
    return addObject(placed_chars, {.index = info.index, .type = info.type, .pos = edge, .dir = heading});
}

int EditBoard::getCount(CharacterType type) const
{
    const auto hasType = [type](const auto& entry) { return entry.second.type == type; };
    return static_cast<int>(std::ranges::count_if(placed_chars, hasType));
}

int EditBoard::getCharactersSupply() const
{
    int supply = 0;
    for (const auto& [key, character] : placed_chars)
        supply += AppConst::ValueMonsterSupply(character.monster_type(), 0);
    return supply;
}

std::unordered_set<int> EditBoard::getCharactersIndex() const
{
    std::unordered_set<int> slots;
    for (const auto& [key, character] : placed_chars) {
        if (character.index != CharacterInfo::NoRosterIndex)
            slots.insert(character.index);
    }
    return slots;
}

int EditBoard::removeDanglingObjects(MonsterInfoBaseRef<true> roster)
{
    // The keys are gathered first, so that the layer does not change while it is being walked.
    std::vector<int> dangling;
    for (const auto& [key, character] : placed_chars) {
        if (character.index != CharacterInfo::NoRosterIndex && !roster.has_monster(character.index))
            dangling.push_back(key);
    }
    for (const int key : dangling)
        placed_chars.remove(key);
    return static_cast<int>(dangling.size());
}

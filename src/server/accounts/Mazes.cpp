/*
 * Checks maze text against a roster and adds up the supply that its monsters take. checkPlayable()
 * parses the text, tests the monsters and loads the map into a PlayBoard; checkOwn() adds the
 * owner's supply limit and repeats the test on the text as it reads without sold monsters. A
 * monster's index is its roster slot, which links map and roster.
 */
#include "server/accounts/Mazes.h"

#include "game/board/PlayBoard.h"
#include "game/edit/EditBoard.h"
#include "game/map/MapData.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "server/Refusal.h"

#include <algorithm>
#include <set>

namespace server::mazes {
namespace {

/// Twice what the fullest board needs.
constexpr std::size_t MaxBytes = 64 << 10;

MapData parse(const std::string& text)
{
    // Tested first, so that oversized text is not parsed at all.
    require(text.size() <= MaxBytes, "the maze is too large");
    MapData map;
    map.parse(text.c_str());
    require(map.getRows() == map_format::Rows && map.getCols() == map_format::Cols,
            "the maze has the wrong size");
    return map;
}

std::vector<CharacterInfo> monstersOf(const MapData& map)
{
    std::vector<CharacterInfo> monsters;
    for (const auto* characters : {&map.getCharH(), &map.getCharV()}) {
        for (const auto& [cell, character] : *characters) {
            if (character.type != CharacterType::Player)
                monsters.push_back(character);
        }
    }
    return monsters;
}

int checkedSupply(const CharacterInfo& monster, Roster roster)
{
    require(std::ranges::count(AppConst::ListMonsterOrder(), monster.monster_type()) > 0,
            "the maze has an unknown monster");
    // Has to precede get(), which uses the index. Slots run from 0 to size - 1, so an empty roster
    // refuses any monster.
    requireRange(monster.index, 0, roster.size() - 1, "a monster is not in the roster");
    const auto owned = roster.get(monster.index);
    requireRange(owned.level(), 0, AppConst::MaxMonsterLevel, "a monster's level is out of range");
    // A sold monster takes no supply, and its type is not compared, since its slot no longer holds
    // the kind.
    if (!roster.has_monster(monster.index))
        return 0;
    require(owned.type() == monster.monster_type(), "a monster differs from the roster's");
    return AppConst::ValueMonsterSupply(owned.type(), owned.level());
}

std::string rewriteWithoutSoldMonsters(const MapData& map, Roster roster)
{
    EditBoard board;
    board.load(&map);
    board.removeDanglingObjects(roster);
    libp::shared_buf text;
    board.build(text);
    return text.make_str();
}

} // namespace

int checkPlayable(const std::string& text, Roster roster)
{
    const MapData map = parse(text);
    const std::vector<CharacterInfo> monsters = monstersOf(map);
    // monstersOf() leaves players out, so the difference is their number: 5 characters with 4
    // monsters make one player.
    require(map.getCharH().size() + map.getCharV().size() == monsters.size() + 1,
            "the maze needs one player");

    int supply = 0;
    std::set<int> slots;
    for (const CharacterInfo& monster : monsters) {
        supply += checkedSupply(monster, roster);
        // insert() reports false for a slot seen before; otherwise one owned monster could stand
        // in several cells.
        require(slots.insert(monster.index).second, "a monster stands in the maze twice");
    }
    // The board is thrown away, so it can refuse the map only by throwing.
    PlayBoard().init(&map);
    return supply;
}

void checkOwn(const std::string& text, ConstUser owner)
{
    const Roster roster = owner.monster_info();
    require(checkPlayable(text, roster) <= owner.monster_supply(), ResultCode::SupplyNotEnough,
            "the monsters need more supply");
    // Invaders get the rewritten text as soon as a monster is sold.
    checkPlayable(rewriteWithoutSoldMonsters(parse(text), roster), roster);
}

std::string withoutSoldMonsters(const std::string& text, Roster roster)
{
    const MapData map = parse(text);
    // Also true for a maze without monsters. The text then goes back unchanged, with no trip
    // through the editor.
    const bool allOwned = std::ranges::all_of(monstersOf(map), [roster](const CharacterInfo& monster) {
        return roster.has_monster(monster.index);
    });
    return allOwned ? text : rewriteWithoutSoldMonsters(map, roster);
}

} // namespace server::mazes

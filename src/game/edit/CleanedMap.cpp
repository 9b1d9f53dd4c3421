/*
 * Turns a maze text into one without the monsters whose roster slot is empty, and reports whatever
 * makes that impossible. `cleanMaze` does the work for each entry point: it parses the text, tries
 * it on a throwaway play board, checks the roster slots, and lets an `EditBoard` remove the
 * monsters and write the text. Failures travel as exceptions, which the two fault functions catch
 * and return as their message.
 */
#include "game/edit/CleanedMap.h"

#include "foundation/error.h"
#include "game/board/PlayBoard.h"
#include "game/edit/EditBoard.h"
#include "game/map/MapData.h"

namespace {

/// Builds the board as the lobby and the play do, which throw for a maze that they cannot play.
void buildPlayBoard(const MapData& map)
{
    PlayBoard().init(&map);
}

/// The player stands in no slot; each monster stands in one, emptied or not.
void requireRosterSlots(const MapData& map, MonsterInfoBaseRef<true> roster)
{
    for (const auto* characters : {&map.getCharH(), &map.getCharV()}) {
        for (const auto& [cell, character] : *characters) {
            if (character.type != CharacterType::Player &&
                (character.index < 0 || character.index >= roster.size()))
                throw libp::error(
                    "cleanStoredMap() a monster stands in a slot that the roster does not have.");
        }
    }
}

CleanedMap cleanMaze(const libp::shared_buf& text, MonsterInfoBaseRef<true> roster)
{
    const auto map = MapData::create();
    map->parse(text.make_str().c_str());
    buildPlayBoard(*map);
    // Comes before the removal, which asks the roster about the monsters' slots and must not ask
    // about one outside it.
    requireRosterSlots(*map, roster);

    EditBoard board;
    board.load(map.get());
    CleanedMap cleaned{.removedMonsters = board.removeDanglingObjects(roster)};
    board.build(cleaned.text);
    // A board that could be played with its monsters may fail without some, so the rewritten text
    // is parsed and built afresh. With nothing removed, the first build stands.
    if (cleaned.removedMonsters > 0) {
        const auto rewritten = MapData::create();
        rewritten->parse(cleaned.text.make_str().c_str());
        buildPlayBoard(*rewritten);
    }
    return cleaned;
}

} // namespace

std::optional<CleanedMap> cleanStoredMap(LocalUserDataBaseRef<true> user)
{
    if (user.map().length() == 0)
        return std::nullopt;
    return cleanMaze(user.map(), user.monster_info());
}

std::string faultOfStoredMap(LocalUserDataBaseRef<true> user)
try {
    // The cleaned map is dropped; only whether it throws matters.
    cleanStoredMap(user);
    return {};
} catch (const std::exception& failure) {
    return failure.what();
}

std::string faultOfMaze(const libp::shared_buf& text, MonsterInfoBaseRef<true> roster)
try {
    cleanMaze(text, roster);
    return {};
} catch (const std::exception& failure) {
    return failure.what();
}

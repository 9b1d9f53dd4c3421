#include "game/edit/CleanedMap.h"

#include "foundation/log.h"
#include "game/edit/EditBoard.h"
#include "game/map/MapData.h"

std::optional<CleanedMap> cleanStoredMap(LocalUserDataBaseRef<true> user)
try {
    if (user.map().length() == 0)
        return std::nullopt;
    const auto map = MapData::create();
    map->parse(user.map().make_str().c_str());
    EditBoard board;
    board.load(map.get());
    CleanedMap cleaned{.removedMonsters = board.removeDanglingObjects(user.monster_info())};
    board.build(cleaned.text);
    return cleaned;
} catch (const std::exception& failure) {
    libp::log("cleanStoredMap() the stored map is not usable: %0", std::string(failure.what()));
    return std::nullopt;
}

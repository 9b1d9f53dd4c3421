/*
 * Checks a maze together with its roster and returns the fault as text, empty for none. The
 * player's record goes through `faultOfStoredMap`, with a reply's changes merged in first; an
 * opponent's map and roster go straight to `faultOfMaze`.
 */
#include "services/remote/ReplyMaze.h"

#include "foundation/values/DynamicMap.h"
#include "game/edit/CleanedMap.h"
#include "records/InvadeUserDataBaseRef.h"

namespace reply_maze {
namespace {

using Record = libp::DynamicMap<std::string>;

std::string faultOfMazeIn(const Record& user)
{
    const std::string fault = faultOfStoredMap(LocalUserDataBaseRef<true>(user));
    return fault.empty() ? fault : "local.map is no maze to keep: " + fault;
}

} // namespace

std::string faultOf(RemoteBindSignal signal, const Record& local, const Record& user)
{
    if (signal == RemoteBindSignal::Handshake)
        return faultOfMazeIn(local);
    if (!local.contains("map") && !local.contains("monster_info"))
        return {};
    // A player who has a maze keeps one: the server stores none that it has not checked.
    if (local.contains("map") && local.get<libp::shared_buf>("map").length() == 0)
        return "local.map is empty";
    // A reply may bring only one of the pair: with just "monster_info" in `local`, the new roster
    // is held against the map from `user`.
    Record changed = user;
    for (const auto& [key, value] : local)
        changed.insert_override(key, value);
    return faultOfMazeIn(changed);
}

std::string faultOfOpponent(const Record& opponent)
{
    const InvadeUserDataBaseRef<true> fields(opponent);
    // An opponent without a map is refused even if its roster is sound.
    if (fields.map().length() == 0)
        return "ret.map is empty";
    const std::string fault = faultOfMaze(fields.map(), fields.monster_info());
    return fault.empty() ? fault : "ret.map is no maze to play: " + fault;
}

} // namespace reply_maze

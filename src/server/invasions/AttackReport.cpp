#include "server/invasions/AttackReport.h"

#include "foundation/geometry/Point.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "server/Refusal.h"
#include "server/accounts/Mazes.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

ReplayData readReplay(const libp::shared_buf& text)
{
    require(text.length() <= AttackReport::MaxReplayBytes, "the replay is too large");
    ReplayData replay;
    replay.deserialize(text.make_str().c_str());
    if (replay.attempts.empty())
        return replay;

    const mazes::Roster roster(replay.monster_info);
    mazes::checkPlayable(replay.map.make_str(), roster);
    requireRange(UpgradeBaseRef<true>(replay.monster_upgrade).index(), NoUpgrade, roster.size() - 1,
                 "the upgraded monster is not in the roster");
    return replay;
}

/// A runner can die just beyond the edge, on the way out of the board.
std::string onBoard(const std::string& pointText)
{
    libp::Point<float> point;
    point.deserialize(pointText.c_str());
    require(std::isfinite(point.x) && std::isfinite(point.y), "a position is not a point");
    point.x = std::clamp<float>(point.x, 0, map_format::Cols);
    point.y = std::clamp<float>(point.y, 0, map_format::Rows);

    libp::shared_buf text;
    point.serialize(text);
    return text.make_str();
}

} // namespace

AttackReport AttackReport::read(ReplayPayloadBaseRef<true> payload)
{
    requireRange(payload.outfit(), 0, Outfit::Count - 1, "no such outfit");
    requireRange(payload.starting_item(), StartingItem::None, StartingItem::Last, "no such starting item");

    AttackReport report{.outfit = payload.outfit(),
                        .startingItem = payload.starting_item(),
                        .replay = readReplay(payload.replay())};
    for (const libp::Dynamic& position : payload.dead_pos())
        report.lastPositions.push_back(onBoard(position.cast<std::string>()));
    return report;
}

} // namespace server

#include "server/invasions/AttackReport.h"

#include "foundation/geometry/Point.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "game/map/MapFormat.h"
#include "game/rules/AppConst.h"
#include "server/Refusal.h"
#include "server/accounts/Identity.h"
#include "server/accounts/Mazes.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

/// Before the replay is built, which costs far more than its text.
void requireFewEvents(const libp::Dynamic& parsed)
{
    const auto& items = parsed.cast<libp::DynamicList>();
    require(items.size() <= ReplayData::FirstAttempt + AttackReport::MaxAttempts,
            "the replay has too many attempts");
    long long events = 0;
    for (int item = ReplayData::FirstAttempt; item < items.size(); ++item)
        events += items.get<libp::DynamicList>(item).size();
    require(events <= AttackReport::MaxEvents, "the replay has too many events");
}

/// The game may end the map with a zero.
std::string_view withoutEnd(std::string_view text)
{
    if (text.ends_with('\0'))
        text.remove_suffix(1);
    return text;
}

/// Compared before anything else is read from the replay: a replay of another maze is refused at the cost of
/// its text alone, however often it is sent again.
void requireMazeOfTheMatch(const libp::Dynamic& parsed, const std::string& mazeDigest)
{
    // The replay text is a list: the roster, the upgrade and the map, then one item an attempt.
    constexpr int MapItem = ReplayData::FirstAttempt - 1;
    const auto& items = parsed.cast<libp::DynamicList>();
    if (items.size() <= ReplayData::FirstAttempt)
        return;
    require(Identity::digestOf(withoutEnd(items.get<libp::shared_buf>(MapItem).view())) == mazeDigest,
            "the replay is not of the maze of the match");
}

ReplayData readReplay(const libp::shared_buf& uploaded, const std::string& mazeDigest)
{
    require(uploaded.length() <= AttackReport::MaxReplayBytes, "the replay is too large");
    const libp::Dynamic parsed =
        DynamicNetTextSerializer::instance()->deserialize(uploaded.make_str().c_str());
    requireMazeOfTheMatch(parsed, mazeDigest);
    requireFewEvents(parsed);
    ReplayData replay;
    replay.deserialize(parsed);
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

AttackReport AttackReport::read(ReplayPayloadBaseRef<true> payload, const std::string& mazeDigest)
{
    requireRange(payload.outfit(), 0, Outfit::Count - 1, "no such outfit");
    requireRange(payload.starting_item(), StartingItem::None, StartingItem::Last, "no such starting item");

    AttackReport report{.outfit = payload.outfit(),
                        .startingItem = payload.starting_item(),
                        .replay = readReplay(payload.replay(), mazeDigest)};
    for (const libp::Dynamic& position : payload.dead_pos())
        report.lastPositions.push_back(onBoard(position.cast<std::string>()));
    return report;
}

} // namespace server

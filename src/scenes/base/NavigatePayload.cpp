/*
 * Writes the keys that a play starts from: either the three that mark a fresh start, or an
 * opponent's whole record. The record is first read into a scratch payload, and its keys are
 * merged only once nothing has thrown, so a bad record leaves the earlier keys as they were.
 */
#include "scenes/base/NavigatePayload.h"

#include "foundation/log.h"
#include "game/map/MapData.h"
#include "records/InvadeUserDataBaseRef.h"

namespace {

/// Throws for a missing key, a value of another kind and a maze that does not parse.
NavigatePayload readOpponent(InvadeUserDataBaseRef<true> opponent)
{
    // The parsed board is dropped. Parsing here, like the casts in the loop below, serves only to
    // throw before any key is written.
    MapData::create()->parse(opponent.map().make_str().c_str());
    for (const libp::Dynamic& monster : opponent.monster_info().get_rawdata())
        monster.cast<long long>();

    NavigatePayload keys;
    keys.index(opponent.planet_level());
    keys.map(opponent.map());
    keys.gold_cansteal(opponent.gold_cansteal());
    keys.monster_info(opponent.monster_info().get_rawdata());
    keys.monster_upgrade(opponent.monster_upgrade().get_rawdata());
    keys.nickname(opponent.nickname());
    keys.idx_user(opponent.idx_user());
    keys.idx_league(opponent.idx_league());
    keys.trophy(opponent.trophy());
    return keys;
}

} // namespace

void NavigatePayload::choosePlay(PlayMode mode)
{
    playmode(mode);
    entry(PlayScreen::Entry);
    life(NewPlay);
}

bool NavigatePayload::takeOpponent(const libp::Dynamic& record)
try {
    const InvadeUserDataBaseRef<true> opponent(record.cast<libp::DynamicMap<std::string>>());
    for (const auto& [key, value] : readOpponent(opponent))
        insert_override(key, value);
    return true;
} catch (const std::exception& failure) {
    libp::log("NavigatePayload::takeOpponent() the record is not valid: %0", std::string(failure.what()));
    return false;
}

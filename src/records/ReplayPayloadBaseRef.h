#pragma once

#include "foundation/views/record_view.h"

/// What an attacker uploads when an invasion ends. Stars, gold and trophies are 0 if it was abandoned.
template <bool readonly>
class ReplayPayloadBaseRef : public libp::MapBaseRef<readonly> {
public:
    LIBP_VIEW(ReplayPayloadBaseRef, libp::MapBaseRef<readonly>)

    LIBP_FIELD(idx_target, long long)
    /// The attacker, with league, trophies and nickname.
    LIBP_FIELD(idx_attacker, long long)
    LIBP_FIELD(idx_league, int)
    LIBP_FIELD(trophy, int)
    LIBP_FIELD(nickname, std::string)
    /// Milliseconds on the server's clock, as the client estimates it.
    LIBP_FIELD(time, long long)
    LIBP_FIELD(star, int)
    LIBP_FIELD(trophy_changed, int)
    LIBP_FIELD(death_count, int)
    LIBP_FIELD(gold_lost, int)
    LIBP_FIELD(starting_item, int)
    LIBP_FIELD(outfit, int)
    /// 0 if the attack was a revenge itself, otherwise 1.
    LIBP_FIELD(can_revenge, int)
    /// The replay text and one zero byte.
    LIBP_FIELD(replay, libp::shared_buf)
    /// The defender's running monster upgrade when the invasion began.
    LIBP_FIELD(monster_upgrade, libp::DynamicList)
    /// Where the attacker died, as points in text form.
    LIBP_FIELD(dead_pos, libp::DynamicList)
};

#pragma once

#include "records/BasicUserDataBaseRef.h"
#include "records/LocalUserDataBaseRef.h"
#include "records/MonsterInfoBaseRef.h"
#include "records/MonsterUpgradeBaseRef.h"

/// The opponent that the server offers for an invasion.
template <bool readonly>
class InvadeUserDataBaseRef : public BasicUserDataBaseRef<readonly> {
public:
    LIBP_VIEW(InvadeUserDataBaseRef, BasicUserDataBaseRef<readonly>)

    LIBP_FIELD(planet_level, int)
    /// The opponent's maze as map text.
    LIBP_FIELD(map, libp::shared_buf)
    /// The gold at stake, which a win adds to the attacker's.
    LIBP_FIELD_LIMITED(gold_cansteal, {.within = "balance"}, int)
    /// The roster that the maze's monsters stand in.
    LIBP_FIELD_LIMITED(monster_info, {.max_length = LocalUserDataBaseRef<true>::MostRosterSlots},
                       MonsterInfoBaseRef<true>)
    LIBP_FIELD(monster_upgrade, MonsterUpgradeBaseRef<true>)
};

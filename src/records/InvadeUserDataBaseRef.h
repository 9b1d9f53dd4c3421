#pragma once

#include "records/BasicUserDataBaseRef.h"
#include "records/MonsterUpgradeBaseRef.h"

/// The opponent that the server offers for an invasion.
template <bool readonly>
class InvadeUserDataBaseRef : public BasicUserDataBaseRef<readonly> {
public:
    LIBP_VIEW(InvadeUserDataBaseRef, BasicUserDataBaseRef<readonly>)

    LIBP_FIELD(planet_level, int)
    /// The opponent's maze as map text.
    LIBP_FIELD(map, libp::shared_buf)
    LIBP_FIELD(gold_cansteal, int)
    /// The storage of a `MonsterInfoBaseRef`.
    LIBP_FIELD(monster_info, libp::DynamicList)
    LIBP_FIELD(monster_upgrade, MonsterUpgradeBaseRef<true>)
};

#pragma once

#include "records/UpgradeBaseRef.h"

/// The running upgrade of a monster; its `index` is a slot of the roster.
template <bool readonly>
class MonsterUpgradeBaseRef : public UpgradeBaseRef<readonly> {
public:
    LIBP_VIEW(MonsterUpgradeBaseRef, UpgradeBaseRef<readonly>)
};

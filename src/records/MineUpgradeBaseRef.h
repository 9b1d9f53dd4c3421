#pragma once

#include "records/UpgradeBaseRef.h"

/// The running upgrade of a mine; its `index` is a `MineKind`.
template <bool readonly>
class MineUpgradeBaseRef : public UpgradeBaseRef<readonly> {
public:
    LIBP_VIEW(MineUpgradeBaseRef, UpgradeBaseRef<readonly>)

    LIBP_SHAPE_RULE(check, record)
    {
        if (const int kind = record.template get<int>(0); kind != NoUpgrade)
            check.index("index", kind, "mine kind");
    }
};

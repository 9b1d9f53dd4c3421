#pragma once

#include "foundation/views/record_view.h"

/// The `index` of an upgrade record while nothing is being upgraded.
constexpr int NoUpgrade = -1;

/// A timed upgrade. Its times are milliseconds on the server's clock.
template <bool readonly>
class UpgradeBaseRef : public libp::ListBaseRef<readonly> {
public:
    LIBP_VIEW(UpgradeBaseRef, libp::ListBaseRef<readonly>)

    static libp::DynamicList create(int index = NoUpgrade, long long time_from = 0, long long time_to = 0)
    {
        return {index, time_from, time_to};
    }

    LIBP_FIELD_AT(0, index, int)
    LIBP_FIELD_AT(1, time_from, long long)
    LIBP_FIELD_AT(2, time_to, long long)
};

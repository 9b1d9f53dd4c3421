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
    /// Within the server's clock, so that the time left can be counted without overflow.
    LIBP_FIELD_AT_LIMITED(1, time_from, {.within = "time"}, long long)
    LIBP_FIELD_AT_LIMITED(2, time_to, {.within = "time"}, long long)
};

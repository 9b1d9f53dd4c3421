#pragma once

#include "foundation/views/record_view.h"

/// What a player has done in all plays together.
template <bool readonly>
class StatisticsBaseRef : public libp::ListBaseRef<readonly> {
public:
    LIBP_VIEW(StatisticsBaseRef, libp::ListBaseRef<readonly>)

    static libp::DynamicList create() { return {0, 0, 0, 0, 0}; }

    /// Further attempts after a lost one.
    LIBP_FIELD_AT(0, play, int)
    LIBP_FIELD_AT(1, clear, int)
    LIBP_FIELD_AT(2, dead, int)
    /// Gems eaten.
    LIBP_FIELD_AT(3, cubic, int)
    LIBP_FIELD_AT(4, bridge_rotate, int)
};

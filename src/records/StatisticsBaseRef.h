#pragma once

#include "foundation/views/record_view.h"

/// What a player has done in all plays together.
template <bool readonly>
class StatisticsBaseRef : public libp::ListBaseRef<readonly> {
public:
    LIBP_VIEW(StatisticsBaseRef, libp::ListBaseRef<readonly>)

    static libp::DynamicList create() { return {0, 0, 0, 0, 0}; }

    // Each is a count that the play raises, so it is held to a range that leaves room for that.
    /// Further attempts after a lost one.
    LIBP_FIELD_AT_LIMITED(0, play, {.within = "count"}, int)
    LIBP_FIELD_AT_LIMITED(1, clear, {.within = "count"}, int)
    LIBP_FIELD_AT_LIMITED(2, dead, {.within = "count"}, int)
    /// Gems eaten.
    LIBP_FIELD_AT_LIMITED(3, cubic, {.within = "count"}, int)
    LIBP_FIELD_AT_LIMITED(4, bridge_rotate, {.within = "count"}, int)
};

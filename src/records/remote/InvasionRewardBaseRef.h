#pragma once

#include "foundation/views/record_view.h"

/// The server's answer to the claim of an invasion's clear.
template <bool readonly>
class InvasionRewardBaseRef : public libp::ListBaseRef<readonly> {
public:
    LIBP_VIEW(InvasionRewardBaseRef, libp::ListBaseRef<readonly>)

    /// Where the ruby roulette stops; a number that is no sector spins it again.
    LIBP_FIELD_AT(0, roulette_sector, int)
    /// The attacker has gone up a league.
    LIBP_FIELD_AT(1, promoted, bool)
    /// The trophies won; within their range, so that the count-up to them cannot overflow.
    LIBP_FIELD_AT_LIMITED(2, trophy_changed, {.within = "trophies"}, int)
};

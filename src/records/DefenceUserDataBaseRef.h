#pragma once

#include "records/BasicUserDataBaseRef.h"

/// A row of the defence log: one attack on the player's maze. The user is the attacker.
template <bool readonly>
class DefenceUserDataBaseRef : public BasicUserDataBaseRef<readonly> {
public:
    LIBP_VIEW(DefenceUserDataBaseRef, BasicUserDataBaseRef<readonly>)

    /// The longest log that the dialog can number: the buttons of its rows are that many ids apart. A server
    /// keeps 30 attacks.
    static constexpr int MostRows = 10'000;

    LIBP_FIELD(idx_replay, long long)
    /// Milliseconds since the attack.
    LIBP_FIELD(elapsed, int)
    LIBP_FIELD(outfit, int)
    LIBP_FIELD(starting_item, int)
    LIBP_FIELD(star, int)
    LIBP_FIELD(death_count, int)
    /// What the defender lost, as positive numbers.
    LIBP_FIELD(gold_lost, int)
    LIBP_FIELD(trophy_changed, int)
    /// Not 0 while the attack may be avenged.
    LIBP_FIELD(can_revenge, int)
};

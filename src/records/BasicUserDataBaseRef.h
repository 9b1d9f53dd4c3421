#pragma once

#include "foundation/views/record_view.h"

/// What every record of a user has; a row of the league table has nothing else.
template <bool readonly>
class BasicUserDataBaseRef : public libp::MapBaseRef<readonly> {
public:
    LIBP_VIEW(BasicUserDataBaseRef, libp::MapBaseRef<readonly>)

    /// The longest league table that the game takes, far above a server's: the league's best 50 and the
    /// player.
    static constexpr int MostLeagueRows = 1'000;

    LIBP_FIELD(idx_user, long long)
    LIBP_FIELD_LIMITED(idx_league, {.values = "league"}, int)
    LIBP_FIELD(nickname, std::string)
    LIBP_FIELD_LIMITED(trophy, {.within = "trophies"}, int)
};

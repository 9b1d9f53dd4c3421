#pragma once

#include "foundation/views/record_view.h"

/// What every record of a user has; a row of the league table has nothing else.
template <bool readonly>
class BasicUserDataBaseRef : public libp::MapBaseRef<readonly> {
public:
    LIBP_VIEW(BasicUserDataBaseRef, libp::MapBaseRef<readonly>)

    LIBP_FIELD(idx_user, long long)
    LIBP_FIELD_LIMITED(idx_league, {.values = "league"}, int)
    LIBP_FIELD(nickname, std::string)
    LIBP_FIELD_LIMITED(trophy, {.within = "trophies"}, int)
};

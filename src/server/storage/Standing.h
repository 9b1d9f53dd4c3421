#pragma once

#include "server/Types.h"

namespace server {

/// What other players are shown of a player.
struct Standing {
    static Standing of(ConstUser user)
    {
        return {user.idx_user(), user.idx_league(), user.trophy(), user.nickname()};
    }

    /// The fields of a `BasicUserDataBaseRef`.
    Record toRecord() const
    {
        Record record;
        const BasicUserDataBaseRef<false> row(record);
        row.idx_user(id);
        row.idx_league(league);
        row.trophy(trophies);
        row.nickname(nickname);
        return record;
    }

    UserId id = NoUser;
    int league = 0;
    int trophies = 0;
    std::string nickname;
};

} // namespace server

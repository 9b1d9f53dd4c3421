#pragma once

#include "server/storage/Ladder.h"

namespace server {

class MatchStore;
class Presence;

/// Chooses whom a player may invade.
class Matchmaker {
public:
    /// How far a real opponent's trophies may be from the attacker's.
    static constexpr int TrophyRange = 300;

    Matchmaker(const Ladder& ladder, const MatchStore& matches, const Presence& presence)
        : ladder(ladder), matches(matches), presence(presence)
    {
    }

    /// Whether the defender is neither connected nor under attack by someone else.
    bool isAvailable(UserId defender, UserId attacker) const;

    /// An available player of similar trophies or, failing that, a built-in opponent; never `skipped`.
    UserId find(ConstUser attacker, UserId skipped) const;

private:
    std::vector<UserId> nearbyPlayers(ConstUser attacker, UserId skipped) const;

    const Ladder& ladder;
    const MatchStore& matches;
    const Presence& presence;
};

} // namespace server

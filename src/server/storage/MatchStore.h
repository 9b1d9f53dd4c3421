#pragma once

#include "server/Types.h"

#include <optional>
#include <string>

namespace server {

class Database;

/// An opponent who has been offered to an attacker, with the figures that the attacker was shown.
struct Match {
    static constexpr AttackId NoRevenge = 0;

    bool isRevenge() const { return avenges != NoRevenge; }

    UserId attacker = NoUser;
    UserId defender = NoUser;
    int goldAtStake = 0;
    int defenderTrophies = 0;
    AttackId avenges = NoRevenge;
    /// Until then nobody else is offered the defender.
    long long reservedUntil = 0;
    /// When the attacker was first offered the defender; 0 if that is not known.
    long long reservedSince = 0;
    /// The `Identity::digestOf` the maze that the attacker was shown; empty if that is not known.
    std::string mazeDigest;
};

/// How a match ended for the defender. An abandoned one has no stars and cost nothing.
struct Outcome {
    UserId defender = NoUser;
    int stars = 0;
    int goldLost = 0;
    int trophiesLost = 0;
    bool revenge = false;
};

/// An attacker's latest clear, and what may still follow from it.
struct Victory {
    UserId attacker = NoUser;
    Outcome outcome;
    int goldWon = 0;
    bool replayDue = false;
    bool doublingDue = false;
    bool spinDue = false;
    /// As in the match.
    std::string mazeDigest;
};

/// Each attacker has at most one open match and one victory.
class MatchStore {
public:
    explicit MatchStore(Database& database) : database(database) {}

    std::optional<Match> find(UserId attacker) const;
    void save(const Match& match);
    void remove(UserId attacker);

    /// Whether anyone but `attacker` holds the defender at this time.
    bool isReserved(UserId defender, UserId attacker, long long time) const;
    /// Notes that the defender is reserved at `time`, by anyone, and returns when its run of reservations
    /// began: the run goes on while each follows the one before within `gap`.
    long long continueReservations(UserId defender, long long time, long long gap);

    std::optional<Victory> findVictory(UserId attacker) const;
    void save(const Victory& victory);

private:
    Database& database;
};

} // namespace server

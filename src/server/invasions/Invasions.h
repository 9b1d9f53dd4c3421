#pragma once

#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/ReplayPayloadBaseRef.h"
#include "server/invasions/Matchmaker.h"
#include "server/storage/Storage.h"

namespace server {

/// The course of an invasion: a match is offered, perhaps started with fuel, and then cleared or abandoned.
/// The caller saves the attacker; defenders are loaded and saved here.
class Invasions {
public:
    Invasions(Storage& storage, const Presence& presence)
        : storage(storage), matchmaker(storage.ladder, storage.matches, presence)
    {
    }

    /// These three return the opponent's record. A search keeps the current match if it can.
    Record search(User attacker);
    Record skip(User attacker);
    Record revenge(User attacker, UserId target, AttackId attack);

    /// Spends the revenge that the match may be. False if there is no match against the target.
    bool start(User attacker, UserId target);

    /// Keeps others off the target a while longer, if there is a match against it, but never for longer than
    /// an invasion can take.
    void keepReserved(User attacker, UserId target);

    /// Returns the list [roulette sector, promoted, trophies won].
    libp::DynamicList clear(User attacker, RemoteBindRewardPayloadBaseRef<true> claim);

    /// The video bonus after a clear with one or two stars.
    void doubleGold(User attacker, UserId target, int stars);

    /// The video bonus after a roulette that paid nothing. Returns the new sector.
    int spinAgain(User attacker);

    /// Logs the latest clear or, if the report is not about that, abandons the match.
    void report(User attacker, ReplayPayloadBaseRef<true> payload);

private:
    std::optional<Match> findMatch(User attacker, UserId target) const;
    Record offer(User attacker, UserId target, AttackId avenges);
    void reserve(Match match);
    Outcome close(User attacker, const Match& match);
    void chargeDefender(Outcome& outcome, int gold, int trophies);
    bool isThere(UserId opponent) const;
    /// With the digest of the maze that the attacker was shown.
    std::pair<Outcome, std::string> takeOutcome(User attacker, ReplayPayloadBaseRef<true> payload);
    std::string knownOr(const std::string& mazeDigest, UserId defender) const;

    Storage& storage;
    Matchmaker matchmaker;
};

} // namespace server

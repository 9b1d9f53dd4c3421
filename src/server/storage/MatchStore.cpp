/*
 * Keeps open matches, latest victories and runs of reservations in three tables, through SQL that
 * a shared Database runs. Matches and victories are keyed by the attacker, reservations by the
 * defender, and saving replaces the row that has the same key. The object holds no state of its
 * own beyond the reference, so a result reflects what the tables hold at the time of the call.
 */
#include "server/storage/MatchStore.h"

#include "server/storage/Database.h"

namespace server {

std::optional<Match> MatchStore::find(UserId attacker) const
{
    Query row = database.query("SELECT defender, gold_at_stake, defender_trophies, avenges, reserved_until, "
                               "reserved_since, maze_digest FROM matches WHERE attacker = ?",
                               attacker);
    if (!row.next())
        return std::nullopt;
    Match match{.attacker = attacker};
    // Columns are read by position, so this list must keep the order of the SELECT.
    row.read(match.defender, match.goldAtStake, match.defenderTrophies, match.avenges, match.reservedUntil,
             match.reservedSince, match.mazeDigest);
    return match;
}

void MatchStore::save(const Match& match)
{
    // No columns are named, so the values must follow the table's own order, where reserved_since
    // and maze_digest come last because a later migration added them.
    database.run("REPLACE INTO matches VALUES (?, ?, ?, ?, ?, ?, ?, ?)", match.attacker, match.defender,
                 match.goldAtStake, match.defenderTrophies, match.avenges, match.reservedUntil,
                 match.reservedSince, match.mazeDigest);
}

void MatchStore::remove(UserId attacker)
{
    database.run("DELETE FROM matches WHERE attacker = ?", attacker);
}

bool MatchStore::isReserved(UserId defender, UserId attacker, long long time) const
{
    // The comparison is strict: a reservation until 500 still counts at 499 but no longer at 500.
    return database
        .query("SELECT 1 FROM matches WHERE defender = ? AND reserved_until > ? AND attacker != ?", defender,
               time, attacker)
        .next();
}

long long MatchStore::continueReservations(UserId defender, long long time, long long gap)
{
    // Without an earlier row, or after too long a pause, a new run begins now.
    long long since = time;
    {
        // The inner block ends the read, and so resets its statement, before the row is replaced
        // below.
        Query row = database.query("SELECT since, latest FROM reservations WHERE defender = ?", defender);
        long long began = 0;
        long long latest = 0;
        if (row.next()) {
            row.read(began, latest);
            // With a gap of 100 and a row of since 1000, latest 1050, a call at 1120 keeps 1000,
            // as 70 < 100. The next at 1220 is exactly 100 later and starts a new run.
            if (time - latest < gap)
                since = began;
        }
    }
    database.run("REPLACE INTO reservations VALUES (?, ?, ?)", defender, since, time);
    return since;
}

std::optional<Victory> MatchStore::findVictory(UserId attacker) const
{
    Query row =
        database.query("SELECT defender, stars, gold_lost, trophies_lost, revenge, gold_won, replay_due, "
                       "doubling_due, spin_due, maze_digest FROM victories WHERE attacker = ?",
                       attacker);
    if (!row.next())
        return std::nullopt;
    Victory victory{.attacker = attacker};
    Outcome& outcome = victory.outcome;
    row.read(outcome.defender, outcome.stars, outcome.goldLost, outcome.trophiesLost, outcome.revenge,
             victory.goldWon, victory.replayDue, victory.doublingDue, victory.spinDue, victory.mazeDigest);
    return victory;
}

void MatchStore::save(const Victory& victory)
{
    const Outcome& outcome = victory.outcome;
    database.run("REPLACE INTO victories VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", victory.attacker,
                 outcome.defender, outcome.stars, outcome.goldLost, outcome.trophiesLost, outcome.revenge,
                 victory.goldWon, victory.replayDue, victory.doublingDue, victory.spinDue,
                 victory.mazeDigest);
}

} // namespace server

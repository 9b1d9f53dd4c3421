/*
 * Keeps one row for each ranked player and walks outward from a place in either direction. `place`
 * writes the standing and `openToInvaders` sets the maze flag, without which a walk passes the
 * player by.
 */
#include "server/storage/Ladder.h"

#include "server/storage/Database.h"

namespace server {
namespace {

// Ties and the rest are asked for apart: SQLite would not seek to the id in `(trophies, account) > (?, ?)`.
constexpr const char* WalkUp =
    "SELECT trophies, account FROM ladder WHERE has_maze AND trophies = ?1 AND account >= ?2 UNION ALL "
    "SELECT trophies, account FROM ladder WHERE has_maze AND trophies > ?1 ORDER BY 1, 2";
// Strictly below the id, where WalkUp includes it, so the two never share a player. From 100
// trophies and id 7, up gives (100, 7), (100, 9), (101, 2), and down gives (100, 5), (99, 8).
constexpr const char* WalkDown =
    "SELECT trophies, account FROM ladder WHERE has_maze AND trophies = ?1 AND account < ?2 UNION ALL "
    "SELECT trophies, account FROM ladder WHERE has_maze AND trophies < ?1 ORDER BY 1 DESC, 2 DESC";

} // namespace

void Ladder::place(const Standing& standing)
{
    // `has_maze` is not named, so an update leaves it as it was. The WHERE avoids a write when
    // nothing has changed.
    database.run("INSERT INTO ladder (account, league, trophies, nickname) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT DO UPDATE SET league = ?2, trophies = ?3, nickname = ?4 "
                 "WHERE (league, trophies, nickname) != (?2, ?3, ?4)",
                 standing.id, standing.league, standing.trophies, standing.nickname);
}

void Ladder::openToInvaders(UserId id)
{
    // Without a row this does nothing, so `place` must have come first.
    database.run("UPDATE ladder SET has_maze = 1 WHERE account = ?", id);
}

void Ladder::remove(UserId id)
{
    database.run("DELETE FROM ladder WHERE account = ?", id);
}

std::vector<Standing> Ladder::best(int league, int count) const
{
    // Players with equal trophies come in no fixed order.
    Query rows = database.query("SELECT account, league, trophies, nickname FROM ladder WHERE league = ? "
                                "ORDER BY trophies DESC LIMIT ?",
                                league, count);
    std::vector<Standing> standings;
    while (rows.next()) {
        Standing& standing = standings.emplace_back();
        rows.read(standing.id, standing.league, standing.trophies, standing.nickname);
    }
    return standings;
}

void Ladder::walk(Place from, Direction direction, const std::function<bool(Place)>& visit) const
{
    Query rows = database.query(direction == Direction::Up ? WalkUp : WalkDown, from.trophies, from.id);
    // The statement stays in use during `visit`, which therefore must not start another walk in
    // the same direction.
    while (rows.next()) {
        Place place{};
        rows.read(place.trophies, place.id);
        if (!visit(place))
            return;
    }
}

} // namespace server

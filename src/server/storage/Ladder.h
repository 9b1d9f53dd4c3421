#pragma once

#include "server/storage/Standing.h"

#include <functional>
#include <vector>

namespace server {

class Database;

/// The signed-in players in order of trophies. Guests are never on it. No look-up grows with their number.
class Ladder {
public:
    enum class Direction { Up, Down };

    /// A place between two players; those with equal trophies are ordered by id.
    struct Place {
        int trophies;
        UserId id;
    };

    explicit Ladder(Database& database) : database(database) {}

    void place(const Standing& standing);
    /// Notes that the player has a maze.
    void openToInvaders(UserId id);
    void remove(UserId id);

    /// Best first.
    std::vector<Standing> best(int league, int count) const;

    /// Visits the players with a maze, nearest first, until `visit` returns false.
    void walk(Place from, Direction direction, const std::function<bool(Place)>& visit) const;

private:
    Database& database;
};

} // namespace server

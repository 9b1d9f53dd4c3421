/*
 * Builds the opponents once from a list of mazes and a text of rosters, and looks them up by id.
 * The two sources are matched by position: the first maze goes with the first roster line. That
 * position is also the rank from which id, league, trophies, gold and the least planet are
 * derived.
 */
#include "server/invasions/BuiltInOpponents.h"

#include "game/rules/AppConst.h"
#include "records/BuiltInUsers.h"
#include "server/economy/Shop.h"
#include "server/invasions/OpponentFiles.h"

#include <algorithm>
#include <sstream>

namespace server {
namespace {

constexpr int Count = BuiltInUsers.size();

/// The weakest has a new player's gold.
constexpr int LeastGold = 5000;
constexpr int GoldPerRank = 3000;
constexpr int TrophiesIntoLeague = 40;

Opponent makeOpponent(int rank, std::string_view maze, const std::string& rosterLine)
{
    const int league = AppConst::LowestLeague + rank;
    // Integer division spreads the ranks over the planets, from 0 for the first to `PlanetCount -
    // 1` for the last. Gold rises evenly: rank 2 has 5000 + 3000 * 2 = 11000.
    Opponent opponent{.standing = {.id = BuiltInUsers.at(rank),
                                   .league = league,
                                   .trophies = AppConst::ValueLeagueBoundary(league) + TrophiesIntoLeague},
                      .planet = rank * (AppConst::PlanetCount - 1) / (Count - 1),
                      .gold = LeastGold + GoldPerRank * rank,
                      .maze = std::string(maze)};

    std::istringstream words(rosterLine);
    std::string number;
    words >> number >> opponent.standing.nickname;
    int kind = 0;
    int level = 0;
    // Reads pairs such as `3:2`, kind 3 at level 2, until one fails to parse.
    for (char colon = 0; words >> kind >> colon >> level;) {
        opponent.roster.push_back(MonsterInfoItemBaseRef<false>::create(kind, level));
        // Moves the opponent up if its planet is too early to sell this monster.
        opponent.planet = std::max(opponent.planet, shop::planetThatSells(kind));
    }
    return opponent;
}

std::vector<Opponent> makeOpponents()
{
    std::vector<Opponent> opponents;
    std::istringstream rosters{std::string(opponent_files::rosters())};
    for (const std::string_view maze : opponent_files::mazes()) {
        std::string line;
        std::getline(rosters, line);
        opponents.push_back(makeOpponent(static_cast<int>(opponents.size()), maze, line));
    }
    return opponents;
}

} // namespace

const std::vector<Opponent>& builtInOpponents()
{
    // Built on the first call and then kept, so pointers from `findBuiltInOpponent` stay valid.
    static const std::vector<Opponent> opponents = makeOpponents();
    return opponents;
}

const Opponent* findBuiltInOpponent(UserId id)
{
    const auto& opponents = builtInOpponents();
    const auto found =
        std::ranges::find(opponents, id, [](const Opponent& opponent) { return opponent.standing.id; });
    return found == opponents.end() ? nullptr : &*found;
}

} // namespace server

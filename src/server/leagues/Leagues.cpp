/*
 * Keeps a player's trophies, league and season marks consistent. Wins and losses both go through
 * `setTrophies`, so the stored league follows each change of trophies. A season's end is noticed
 * lazily, when `turnSeason` is called for the player, and leaves a mark that `takeSeasonReward`
 * pays out and clears.
 */
#include "server/leagues/Leagues.h"

#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "server/economy/Wallet.h"
#include "server/storage/Ladder.h"

#include <algorithm>

namespace server::leagues {
namespace {

constexpr int MaxTrophies = AppConst::MaxTrophies;
constexpr int TableRows = 50;

constexpr long long SeasonLength = 7 * libp::MillisPerDay;
/// The clock starts on a Thursday.
constexpr long long FirstMonday = 4 * libp::MillisPerDay;

void setTrophies(User user, int trophies)
{
    const int league = leagueOf(trophies);
    // A promotion withdraws the notice of a demotion that has not been seen yet.
    if (league != user.idx_league())
        user.flags().cast_mutable().demoted(league < user.idx_league());
    user.trophy(trophies);
    user.idx_league(league);
}

} // namespace

int leagueOf(int trophies)
{
    int league = AppConst::LowestLeague;
    // A boundary belongs to the league above it. The test for the highest league comes first, so
    // no boundary beyond it is looked up.
    while (league < AppConst::HighestLeague && trophies >= AppConst::ValueLeagueBoundary(league + 1))
        ++league;
    return league;
}

bool winTrophies(User user, int count)
{
    // Must be read before `setTrophies` overwrites it.
    const int before = user.idx_league();
    setTrophies(user, std::min(user.trophy() + count, MaxTrophies));
    return user.idx_league() > before;
}

int loseTrophies(User user, int count)
{
    // Keeps trophies from going below zero: losing 30 out of 20 takes 20.
    const int lost = std::min(count, user.trophy());
    setTrophies(user, user.trophy() - lost);
    return lost;
}

long long seasonEndAfter(long long time)
{
    // At time 0, a Thursday, the remainder is 3 days, giving 0 - 3 + 7 = day 4, a Monday. A time
    // exactly on a boundary gives the next one, a week later.
    return time - (time - FirstMonday + SeasonLength) % SeasonLength + SeasonLength;
}

void turnSeason(User user)
{
    const long long now = libp::now();
    if (now < user.league_expire())
        return;
    // The old end doubles as the mark of a waiting reward, so it is copied before being replaced.
    // An old end of zero leaves no reward.
    user.league_expire_last(user.league_expire());
    user.league_expire(seasonEndAfter(now));
}

void takeSeasonReward(User user)
{
    if (user.league_expire_last() == 0)
        return;
    // Pays by the league at the time of claiming, not the one held when the season ended.
    const auto [gold, rubies] = AppConst::ValueRewardLeague(user.idx_league());
    wallet::earnGold(user, gold);
    wallet::earnRubies(user, rubies);
    user.league_expire_last(0);
}

libp::DynamicList table(ConstUser user, const Ladder& ladder)
{
    std::vector<Standing> standings = ladder.best(user.idx_league(), TableRows);
    if (std::ranges::count(standings, user.idx_user(), &Standing::id) == 0) {
        if (standings.size() == TableRows)
            standings.pop_back();
        // The search needs descending trophies and places the player after those with equal
        // trophies: 800 goes between 800 and 700.
        standings.insert(
            std::ranges::upper_bound(standings, user.trophy(), std::greater(), &Standing::trophies),
            Standing::of(user));
    }

    libp::DynamicList rows;
    for (const Standing& standing : standings)
        rows.push_back(standing.toRecord());
    return rows;
}

} // namespace server::leagues

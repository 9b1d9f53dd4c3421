#pragma once

#include "server/Types.h"

namespace server {
class Ladder;
}

/// Trophies, the league that follows from them, and the weekly seasons.
namespace server::leagues {

int leagueOf(int trophies);

/// True if they promote the player.
bool winTrophies(User user, int count);

/// Takes as many as there are, and returns that number.
int loseTrophies(User user, int count);

/// Seasons end on Mondays at 00:00 UTC.
long long seasonEndAfter(long long time);

/// Starts the next season if the player's is over. One reward waits, however many seasons were missed.
void turnSeason(User user);

/// Does nothing if no reward waits.
void takeSeasonReward(User user);

/// The best of the player's league, and always the player.
libp::DynamicList table(ConstUser user, const Ladder& ladder);

} // namespace server::leagues

/*
 * Picks whom an attacker meets in two stages: available players near the attacker on the ladder,
 * and the built-in opponents closest in trophies only when the ladder yields nobody. Both stages
 * leave out `skipped`, and the pick among the candidates is random. Nothing is reserved here, so
 * the answer holds only for the moment of the call.
 */
#include "server/invasions/Matchmaker.h"

#include "foundation/geometry/random.h"
#include "foundation/time/Clock.h"
#include "server/accounts/Identity.h"
#include "server/accounts/Presence.h"
#include "server/invasions/BuiltInOpponents.h"
#include "server/storage/MatchStore.h"

#include <algorithm>

namespace server {
namespace {

/// In each direction along the ladder: how many players are drawn from, and how many are looked at to find
/// them.
constexpr int CandidatesPerSide = 4;
constexpr int LooksPerSide = 500;

constexpr std::size_t BuiltInCandidates = 2;

std::vector<UserId> nearbyBuiltIns(int trophies, UserId skipped)
{
    // Pairs sort by distance, then by id: for 500 trophies, opponents at 560 and 450 give 60 and
    // 50, so the second comes first.
    std::vector<std::pair<int, UserId>> byDistance;
    for (const Opponent& opponent : builtInOpponents()) {
        if (opponent.standing.id != skipped)
            byDistance.emplace_back(std::abs(opponent.standing.trophies - trophies), opponent.standing.id);
    }
    std::ranges::sort(byDistance);

    std::vector<UserId> nearest;
    // `at` throws if fewer than two are left after the skip, so the built-in list needs at least
    // three.
    while (nearest.size() < BuiltInCandidates)
        nearest.push_back(byDistance.at(nearest.size()).second);
    return nearest;
}

} // namespace

bool Matchmaker::isAvailable(UserId defender, UserId attacker) const
{
    return findBuiltInOpponent(defender) ||
           (!presence.isConnected(defender) && !matches.isReserved(defender, attacker, libp::now()));
}

UserId Matchmaker::find(ConstUser attacker, UserId skipped) const
{
    std::vector<UserId> candidates = nearbyPlayers(attacker, skipped);
    if (candidates.empty())
        candidates = nearbyBuiltIns(attacker.trophy(), skipped);
    return candidates[libp::rand(static_cast<int>(candidates.size()) - 1)];
}

std::vector<UserId> Matchmaker::nearbyPlayers(ConstUser attacker, UserId skipped) const
{
    // Starting at a random id spreads the attacks over all who have as many trophies as the attacker.
    const Ladder::Place start{.trophies = attacker.trophy(), .id = Identity::randomUserId()};
    const UserId self = attacker.idx_user();

    std::vector<UserId> players;
    for (const auto direction : {Ladder::Direction::Up, Ladder::Direction::Down}) {
        // Counted from those already found, so one side does not make up for the other: one player
        // from above still allows only four from below.
        const std::size_t enough = players.size() + CandidatesPerSide;
        int looks = 0;
        ladder.walk(start, direction, [&](Ladder::Place other) {
            // Ends the walk instead of passing over one player, which relies on trophies moving
            // steadily away from the start.
            if (std::abs(other.trophies - start.trophies) > TrophyRange)
                return false;
            if (other.id != self && other.id != skipped && isAvailable(other.id, self))
                players.push_back(other.id);
            // Players passed over use up looks too, which bounds the walk where few are available.
            return players.size() < enough && ++looks < LooksPerSide;
        });
    }
    return players;
}

} // namespace server

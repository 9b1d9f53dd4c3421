#pragma once

#include "foundation/views/record_view.h"

/// The bit numbers of a user's `achievements`.
namespace Achievement {

constexpr int PlanetCount = 9;
constexpr int LeagueStepCount = 5;
constexpr int LeaguesPerStep = 3;

/// The planet's last level has been cleared.
constexpr int planetCleared(int planet)
{
    return planet;
}

/// League `(step + 1) * LeaguesPerStep` has been reached.
constexpr int leagueStep(int step)
{
    return PlanetCount + step;
}

} // namespace Achievement

/// Read and written by `Achievement` bit number.
template <bool readonly>
class AchievementsBaseRef : public libp::NamedBitsBaseRef<long long, readonly> {
public:
    LIBP_VIEW(AchievementsBaseRef, libp::NamedBitsBaseRef<long long, readonly>)
};

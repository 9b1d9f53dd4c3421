/*
 * Compares the user's record with the achievement bits already noted, sets the bits newly reached
 * and uploads them. Planets and league steps pass through the same synchronize(), one series after
 * the other, and each sends its own upload if it found something. The plugin hears of an
 * achievement only in the callback of that upload.
 */
#include "scenes/lobby/notices/Achievements.h"

#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyParts.h"
#include "services/Services.h"
#include "services/remote/RemoteBind.h"
#include "services/shell/Plugin.h"

#include <span>
#include <vector>

namespace {

/// A row of achievements of one sort, numbered from 0.
struct Series {
    std::span<const std::string> ids;
    // Maps the number within the series to its bit in the user's achievements, where both series
    // are kept.
    int (*bitOf)(int number);
    bool (*isReached)(int number);
};

bool hasClearedPlanet(int planet)
{
    // A record for the planet's last level stands for the whole planet; levels count from 0.
    return lobby::user().single_record().contains(levelKey(planet, AppConst::LevelsPerPlanet - 1));
}

bool hasReachedLeagueStep(int step)
{
    // The division rounds down: with 3 leagues to a step, league 7 gives 2, so steps 0 and 1 are
    // reached.
    return step < lobby::user().idx_league() / Achievement::LeaguesPerStep;
}

void synchronize(BaseSceneEx& scene, const Series& series)
{
    const auto bits = lobby::user().achievements().cast_mutable();
    std::vector<std::string> earned;
    for (int number = 0; number < std::ssize(series.ids); ++number) {
        if (!bits.get(series.bitOf(number)) && series.isReached(number)) {
            bits.set(series.bitOf(number));
            earned.push_back(series.ids[number]);
        }
    }
    if (earned.empty())
        return;

    const long long all = bits.get_rawdata();
    scene.requestQuietly(RemoteBind::instance()->upload(RemoteBindUploadCategory::Achievements, all),
                         [earned](ServerResult) {
                             for (const std::string& id : earned)
                                 Plugin::instance()->registerAchievement(id);
                         });
}

} // namespace

void lobby::synchronizeAchievements(BaseSceneEx& scene)
{
    const LaunchSettings& settings = services::launchSettings();
    synchronize(scene, {settings.planetAchievements, Achievement::planetCleared, hasClearedPlanet});
    synchronize(scene, {settings.leagueAchievements, Achievement::leagueStep, hasReachedLeagueStep});
}

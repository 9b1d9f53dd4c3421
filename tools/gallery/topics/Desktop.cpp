/*
 * Shows the desktop dialogs, with sample scores and achievements for those that list them. dialog
 * wraps a function that creates a panel and calls it only when the picture's lambda runs, while
 * video has a function of its own because it lets time pass before the snap.
 */
#include "desktop/overlays/ShellDialogs.h"
#include "desktop/profile/Honours.h"
#include "gallery/Topic.h"
#include "services/Services.h"
#include "services/files/TextData.h"

using namespace desktop;
using gallery::Studio;

namespace {

Honours someHonours()
{
    const LaunchSettings& ids = services::launchSettings();
    Honours honours;
    honours.addScore(ids.trophyLeaderboard, 1240);
    honours.addScore(ids.stolenGoldLeaderboard, 128'406'500);
    // Both lists are read at 0, 1 and 2, so the launch settings must hold at least three
    // achievements of each sort.
    for (int index = 0; index < 3; ++index) {
        honours.addAchievement(ids.planetAchievements.at(index));
        honours.addAchievement(ids.leagueAchievements.at(index));
    }
    return honours;
}

gallery::Picture dialog(const std::string& name, const std::function<Panel*()>& create)
{
    // Captured by copy, since the lambda outlives this call and the reference may not.
    return {name, [create](Studio& studio) { studio.showDialog(create()); }};
}

void video(Studio& studio)
{
    studio.showDialog(createVideoDialog());
    studio.stepFor(1.5F);
    studio.snap();
}

const gallery::Topic
    Desktop("desktop",
            {dialog("quit", [] { return createQuitDialog(localized("are_you_sure_to_quit_game")); }),
             dialog("purchase", createPurchaseDialog),
             {"video", video},
             dialog("leaderboard", [] { return createLeaderboardDialog(someHonours()); }),
             dialog("leaderboard_empty", [] { return createLeaderboardDialog({}); }),
             dialog("achievements", [] { return createAchievementsDialog(someHonours()); }),
             dialog("no_link", createNoLinkNotice),
             dialog("address", [] { return createAddressNotice("https://example.com/games"); })});

} // namespace

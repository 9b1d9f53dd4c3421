/*
 * Downloads the league's players, ranks them from most to fewest trophies and shows them above a
 * running countdown. The ranking is sorted through pointers into the server's list, which is good
 * only during the callback, so it is built and handed to the dialog before the callback returns.
 */
#include "scenes/dialogs/LeagueList.h"

#include "builders/dialogs/LeagueDialog.h"
#include "foundation/time/TimeSpan.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

#include <limits>
#include <map>

namespace {

/// A malformed entry sorts last; the dialog leaves it out.
int trophiesOf(const libp::Dynamic& entry)
{
    try {
        return BasicUserDataBaseRef<true>(entry.cast<libp::DynamicMap<std::string>>()).trophy();
    } catch (const std::exception&) {
        return std::numeric_limits<int>::min();
    }
}

/// Players with equal trophies keep the server's order.
libp::DynamicList ranked(const libp::DynamicList& players)
{
    // Equal keys stay in the order of insertion. Players with 300, 500 and 300 trophies come out
    // as the second, the first and the third; a plain map would lose the third.
    std::multimap<int, const libp::Dynamic*, std::greater<>> byTrophies;
    for (const libp::Dynamic& player : players)
        byTrophies.emplace(trophiesOf(player), &player);

    libp::DynamicList ranking;
    for (const auto& [trophies, player] : byTrophies)
        ranking.push_back(*player);
    return ranking;
}

std::string seasonTimeLeft()
{
    VolatileData& session = *VolatileData::instance();
    // Once the season is over the time left stays at zero: an end of 1000 at an estimated time of
    // 1500 gives 0 and not -500.
    const libp::TimeSpanByDays left(
        std::max(session.localuser().league_expire() - session.time_estimated(), 0LL));
    // Placeholders go by argument number, so `%1%4` puts the days before their own postfix, and
    // likewise for hours and minutes.
    return libp::make_str("%0: %1%4 %2%5 %3%6", localized("remaining_time"), left.days(), left.hours(),
                          left.minutes(), localized("day_postfix"), localized("hour_postfix"),
                          localized("minute_postfix"));
}

void showTable(BaseSceneEx& scene, const libp::DynamicList& players)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    sendCommand(*dialog, league_dialog::Fill, ranked(players));
    // The text is worked out again on each frame, so the time runs down while the dialog is open.
    everyFrame(dialog, [dialog] { sendCommand(*dialog, league_dialog::SetRemainingTime, seasonTimeLeft()); });
    scene.closeOnClick(dialog);
    bindLeagueList(*dialog);
    scene.pushDialog(dialog);
}

} // namespace

void bindLeagueList(const Panel& /*dialog*/) {}

void showLeagueList(BaseSceneEx& scene)
{
    const long long lastLogin = VolatileData::instance()->localuser().login_last();
    scene.requestQuietly(
        RemoteBind::instance()->download(RemoteBindDownloadCategory::LeagueList, lastLogin),
        [&scene](ServerResult result) { showTable(scene, result.ret().cast<libp::DynamicList>()); });
}

/*
 * Shows the league table and the defence log with sample rivals and attacks, as the topic
 * "rivals". Both dialogs are created empty and get their rows through a Fill command, so the list
 * has to be complete before it is sent. The rows mix scripts, name lengths and extreme figures.
 */
#include "builders/dialogs/DefenceDialog.h"
#include "builders/dialogs/LeagueDialog.h"
#include "gallery/Topic.h"
#include "game/rules/AppConst.h"
#include "services/files/TextData.h"
#include "support/SampleLists.h"

using gallery::Studio;

namespace {

// There are seven names and Names.at throws beyond them, so at most seven players can be asked
// for. The user's own row needs at least three.
void showLeague(Studio& studio, int league, int players)
{
    // The server cuts a nickname to 16 characters.
    constexpr std::array Names{"Andromeda",        "Комета", "Nova", "ほしの旅人",
                               "Longest Name Yet", "별지기", "Pip"};
    constexpr int OwnRow = 2;
    // The user is put into the league before the dialog is created.
    Studio::user().idx_league(league);
    libp::DynamicList table;
    // Scores fall by 27 a row: the first is 180 above the league boundary and the seventh 180 -
    // 162 = 18 above it, so the table is in descending order and no one drops below the boundary.
    for (int row = 0; row < players; ++row)
        table.push_back(sampleRival(row == OwnRow ? Studio::user().idx_user() : row, Names.at(row), league,
                                    AppConst::ValueLeagueBoundary(league) + 180 - 27 * row));

    Panel* dialog = studio.showDialog(NodeBuilder::createLeagueDialog());
    sendCommand(*dialog, league_dialog::Fill, table);
    sendCommand(*dialog, league_dialog::SetRemainingTime,
                libp::make_str("%0: 6%1 23%2 59%3", localized("remaining_time"), localized("day_postfix"),
                               localized("hour_postfix"), localized("minute_postfix")));
}

gallery::Picture leagueTable(int league, int players)
{
    // The title is made at once, for example "league6", while the table is filled only when the
    // picture is drawn.
    return {libp::make_str("league%0", league), [=](Studio& studio) { showLeague(studio, league, players); }};
}

void defenceLog(Studio& studio)
{
    // Fields that are not named keep the sample's defaults, so the first entry is the plain
    // sample.
    const libp::DynamicList attacks{
        sampleAttack({}),
        sampleAttack({.nickname = "Andromeda Runner",
                      .league = 12,
                      .outfit = 12,
                      .minutesAgo = 47,
                      .stars = 3,
                      .deaths = 0,
                      .gold = 24800,
                      .trophies = 30,
                      .item = 1}),
        sampleAttack({.nickname = "ほしの旅人",
                      .league = 7,
                      .outfit = 4,
                      .minutesAgo = 700,
                      .stars = 0,
                      .deaths = 11,
                      .gold = 0,
                      .trophies = 0,
                      .canRevenge = false}),
        sampleAttack(
            {.nickname = "Комета", .league = 2, .outfit = 7, .minutesAgo = 3000, .stars = 2, .item = 3}),
        sampleAttack({.minutesAgo = 20'000}),
    };
    sendCommand(*studio.showDialog(NodeBuilder::createDefenceDialog()), defence_dialog::Fill, attacks);
}

void emptyDefenceLog(Studio& studio)
{
    // No Fill command is sent, which leaves the log without entries.
    studio.showDialog(NodeBuilder::createDefenceDialog());
}

const gallery::Topic Rivals("rivals", {leagueTable(1, 3),
                                       leagueTable(6, 7),
                                       leagueTable(11, 7),
                                       leagueTable(15, 7),
                                       {"defence", defenceLog},
                                       {"defence_empty", emptyDefenceLog}});

} // namespace

/*
 * Checks how trophies map to a league, how seasons end and pay out, and who is listed in a
 * player's league table. The season test moves the manual clock and reads dates and balances back
 * through Ada's client. The table test sets trophies directly in the accounts and then downloads
 * the list as different players.
 */
#include "server/leagues/Leagues.h"

#include "foundation/time/TimeSpan.h"
#include "server/ServerFixture.h"

namespace {

using Leagues = ServerFixture;
using libp::MillisPerDay;

std::vector<UserId> tableOf(ProtocolClient& player)
{
    std::vector<UserId> ids;
    for (const libp::Dynamic& row : player.download(Download::LeagueList, 0LL).ret<DynamicList>())
        ids.push_back(BasicUserDataBaseRef<true>(row.cast<Record>()).idx_user());
    return ids;
}

TEST(League, FollowsTheBoundariesUpToFifteen)
{
    for (const auto& [trophies, league] : {std::pair(199, 1), {200, 2}, {4099, 14}, {4100, 15}, {20'000, 15}})
        EXPECT_EQ(server::leagues::leagueOf(trophies), league);
}

TEST_F(Leagues, ASeasonLastsAWeekAndOneRewardWaitsForItsClaim)
{
    accounts.setTrophies(ada.id(), 1000);
    clock.advance(7 * MillisPerDay - 1);
    ada.take(Take::LeagueReward);
    EXPECT_EQ(ada.user().league_expire_last(), 0);

    clock.advance(1);
    ada.heartbeat();
    EXPECT_EQ(ada.user().league_expire_last(), libp::now());

    // Day 24 is past the season ends of days 14 and 21 too, yet both claims together add only
    // 28,000 gold and 20 ruby. The next end is day 28.
    clock.advance(17 * MillisPerDay);
    for (int claim = 0; claim < 2; ++claim)
        EXPECT_EQ(ada.take(Take::LeagueReward).code(), Okay);
    EXPECT_EQ(std::pair(ada.user().gold(), ada.user().ruby()), std::pair(5000 + 28'000, 50 + 20));
    EXPECT_EQ(ada.user().league_expire_last(), 0);
    EXPECT_EQ(ada.user().league_expire(), ManualClock::DefaultStart + 28 * MillisPerDay);
}

TEST_F(Leagues, TheTableHoldsTheBestOfTheLeagueAndThePlayerButNoOtherGuest)
{
    accounts.setTrophies(accounts.open("above"), 200);
    ProtocolClient guest = signIn("111111111111");
    accounts.setTrophies(guest.id(), 199);
    EXPECT_THAT(tableOf(ada), testing::ElementsAre(ada.id()));
    EXPECT_THAT(tableOf(guest), testing::ElementsAre(guest.id(), ada.id()));

    // Ada keeps a row although 60 rivals compete for the 50, so she takes the last and 49 are left
    // for them.
    for (int trophies = 1; trophies <= 60; ++trophies)
        accounts.setTrophies(accounts.open("rival" + std::to_string(trophies)), trophies);
    const std::vector<UserId> table = tableOf(ada);
    EXPECT_EQ(table.size(), 50);
    EXPECT_EQ(table.front(), accounts.open("rival60"));
    EXPECT_EQ(table.back(), ada.id());
}

} // namespace

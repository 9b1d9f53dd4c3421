/*
 * Plays longer stretches of the game over UDP against a test server, each step building on the
 * state that the earlier ones left. The first test takes two players through a purchase, an
 * attack, a revenge and the end of a season, following the gold from one to the other. The second
 * restarts the server under a client that does not sign in again.
 */
#include "foundation/time/TimeSpan.h"
#include "game/replay/ReplayData.h"
#include "records/DefenceUserDataBaseRef.h"
#include "records/remote/ProgressingEventType.h"
#include "server/ServerFixture.h"
#include "support/TestServer.h"

namespace {

ProtocolClient signIn(const TestServer& server, const std::string& nativeId)
{
    ProtocolClient client(ProtocolClient::overUdp(server.endpoint()), nativeId);
    EXPECT_EQ(client.signIn().code(), Okay);
    return client;
}

void settleIn(ProtocolClient& client, const std::string& nickname)
{
    EXPECT_EQ(client.upload(Upload::Map, toBuffer(simpleMaze())).code(), Okay);
    EXPECT_EQ(client.upload(Upload::Nickname, nickname).code(), Okay);
    EXPECT_EQ(client.take(Take::ProgressEvent, ProgressingEventType::TutorialFinished).code(), Okay);
}

// Needs at least one attack in the log, since it reads the row at size minus one.
Record lastAttackOn(ProtocolClient& client)
{
    const auto rows = client.download(Download::DefenceLog).ret<DynamicList>();
    return rows.get<Record>(rows.size() - 1);
}

TEST(Server, TwoPlayersGoFromAPurchaseThroughARevengeToTheSeasonsEnd)
{
    ManualClock clock;
    const TestServer server;

    std::optional ada = signIn(server, "ada");
    settleIn(*ada, "Ada");
    const UserId adaId = ada->id();
    ada->buy(Buy::SpecialOffer, 0);
    EXPECT_EQ(ada->buy(Buy::MonsterNew, MonsterKind::Walker).ret<int>(), 2);
    EXPECT_TRUE(ada->buy(Buy::MonsterUpgrade, 0).ret<bool>());
    clock.advance(libp::MillisPerMinute);
    ada->take(Take::ProgressEvent, ProgressingEventType::MonsterUpgradeFinished);
    EXPECT_EQ(ada->user().gold(), 12'000);
    // A connected player cannot be attacked, as Bob's shield shows further down, so Ada has to
    // leave before he searches.
    ada.reset();

    std::optional bob = signIn(server, "bob");
    settleIn(*bob, "Bob");
    const auto adasMaze = bob->search().ret<Record>();
    ASSERT_EQ(OpponentView(adasMaze).nickname(), "Ada");
    EXPECT_EQ(MonsterInfoBaseRef<true>(OpponentView(adasMaze).monster_info()).get(0).level(), 1);
    EXPECT_EQ(bob->buy(Buy::InvadeFuel, adaId).code(), Okay);
    EXPECT_EQ(bob->clearMatch(2).code(), Okay);
    EXPECT_EQ(bob->upload(Upload::InvadeReplay, attackReport(adasMaze, 2, 3)).code(), Okay);
    // The loot of 1800 is 15% of Ada's 12,000, and she finds the same sum gone when she returns.
    EXPECT_EQ(bob->user().gold(), 5000 + 1800);

    ada = signIn(server, "ada");
    EXPECT_EQ(ada->user().gold(), 12'000 - 1800);
    const Record attack = lastAttackOn(*ada);
    const DefenceUserDataBaseRef<true> row(attack);
    EXPECT_EQ(row.nickname(), "Bob");
    ReplayData replay;
    replay.deserialize(
        ada->download(Download::DefenceReplay, row.idx_replay()).ret<libp::shared_buf>().get());
    EXPECT_EQ(replay.attempts.size(), 3);
    EXPECT_EQ(replay.map.view(), simpleMaze());

    // Bob is still connected, which shields him. The clock stands still, so it is his leaving that
    // lets the same call through below.
    EXPECT_EQ(ada->invade(row.idx_user(), row.idx_replay()).code(), TargetHaveShield);
    bob.reset();
    const auto bobsMaze = ada->invade(row.idx_user(), row.idx_replay()).ret<Record>();
    ada->buy(Buy::InvadeFuel, row.idx_user());
    ada->clearMatch(3);
    ada->upload(Upload::InvadeReplay, attackReport(bobsMaze, 3, 1));
    // Ada had 10,200 left after the attack. Her revenge adds 2040, which is 30% of Bob's 6800.
    EXPECT_EQ(ada->user().gold(), 10'200 + 2040);

    clock.advance(7 * libp::MillisPerDay);
    bob = signIn(server, "bob");
    EXPECT_EQ(DefenceUserDataBaseRef<true>(lastAttackOn(*bob)).can_revenge(), 0);
    EXPECT_GT(bob->user().league_expire_last(), 0);
    bob->take(Take::LeagueReward);
    EXPECT_EQ(bob->user().gold(), 6800 - 2040 + 4000);
    EXPECT_EQ(bob->download(Download::LeagueList, 0LL).ret<DynamicList>().size(), 2);
}

TEST(Server, ARunningGameCarriesOnAfterARestart)
{
    TestServer server("C0FFEE 11");
    ProtocolClient player = signIn(server, "ada");
    const Record purchase = player.request(RemoteBindSignal::Buy, 1, static_cast<int>(Buy::StartingItem));
    player.send(purchase);

    server.restart();

    // The repeat carries the token from before the restart and is Okay without being paid for
    // again: 50 - 4 + 100 is 146, where a second payment would leave 142.
    EXPECT_EQ(player.send(purchase).code(), Okay);
    EXPECT_EQ(player.take(Take::PromotionCode, "C0FFEE").code(), Okay);
    EXPECT_EQ(player.user().ruby(), 50 - 4 + 100);
}

} // namespace

#include "foundation/geometry/random.h"
#include "foundation/time/TimeSpan.h"
#include "game/replay/ReplayData.h"
#include "records/BuiltInUsers.h"
#include "records/DefenceUserDataBaseRef.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "server/ServerFixture.h"
#include "server/accounts/Identity.h"
#include "server/accounts/Mazes.h"
#include "server/invasions/AttackReport.h"
#include "server/invasions/BuiltInOpponents.h"
#include "server/invasions/Opponent.h"

namespace {

using LogRow = DefenceUserDataBaseRef<true>;
using libp::MillisPerMinute;

/// Bob is away, and the only real player whom Ada can find.
class Invasions : public ServerFixture {
protected:
    static UserId found(const ServerReply& reply) { return OpponentView(reply.ret<Record>()).idx_user(); }

    void attackBob(int stars, int attempts)
    {
        const auto opponent = ada.search().ret<Record>();
        ASSERT_EQ(ada.user().idx_match(), bob);
        if (stars > 0)
            ada.clearMatch(stars);
        ASSERT_EQ(ada.upload(Upload::InvadeReplay, attackReport(opponent, stars, attempts)).code(), Okay);
    }

    static DynamicList logOf(ProtocolClient& player)
    {
        return player.download(Download::DefenceLog).ret<DynamicList>();
    }

    const UserId bob = accounts.addPlayer("bob");
};

TEST(BuiltInOpponents, AllFourteenCanBePlayedAndOwnOnlyWhatTheirPlanetSells)
{
    ASSERT_EQ(server::builtInOpponents().size(), BuiltInUsers.size());
    for (const server::Opponent& opponent : server::builtInOpponents()) {
        EXPECT_GT(server::mazes::checkPlayable(opponent.maze, server::mazes::Roster(opponent.roster)), 0);
        EXPECT_NE(opponent.standing.nickname, "");
        const server::mazes::Roster roster(opponent.roster);
        const auto sold = std::span(AppConst::ListMonsterOrder()).first(opponent.planet + 1);
        for (int slot = 0; slot < roster.size(); ++slot)
            EXPECT_EQ(std::ranges::count(sold, roster.get(slot).type()), 1) << opponent.standing.nickname;
    }
}

TEST_F(Invasions, ASearchKeepsItsMatchAndASkipIsPaidFor)
{
    EXPECT_EQ(found(ada.search()), bob);
    const UserId builtIn = found(ada.skip());
    EXPECT_TRUE(isBuiltInUser(builtIn));
    EXPECT_EQ(found(ada.invade(builtIn, 0)), builtIn);
    EXPECT_EQ(ada.user().gold(), 4900);

    give([](User user) { user.gold(99); });
    EXPECT_EQ(ada.skip().code(), GoldNotEnough);
    EXPECT_EQ(found(ada.search()), builtIn);
}

TEST_F(Invasions, OnlySignedInPlayersWithAMazeAndSimilarTrophiesWhoAreAwayAreFound)
{
    accounts.addPlayer("111111111111");
    accounts.open("no maze");
    accounts.setTrophies(accounts.addPlayer("champion"), 301);
    EXPECT_EQ(found(ada.search()), bob);
    {
        const ProtocolClient back = signIn("bob");
        EXPECT_TRUE(isBuiltInUser(found(ada.search())));
    }
    EXPECT_EQ(found(ada.skip()), bob);
    EXPECT_EQ(signIn("111111111111").search().code(), ConditionNotMatched);
}

TEST_F(Invasions, ALonePlayerMeetsBuiltInOpponentsOfTheOwnStrengthWhoNeverChange)
{
    accounts.setTrophies(ada.id(), 9000);
    const auto opponent = ada.search().ret<Record>();
    const OpponentView shown(opponent);
    EXPECT_GE(shown.idx_league(), 13);
    ada.clearMatch(3);
    EXPECT_EQ(ada.user().gold(), 5000 + shown.gold_cansteal());
    EXPECT_EQ(server::findBuiltInOpponent(shown.idx_user())->goldAtStake(), shown.gold_cansteal());

    const auto next = ada.search().ret<Record>();
    EXPECT_EQ(ada.upload(Upload::InvadeReplay, attackReport(next, 0, 2)).code(), Okay);
}

TEST_F(Invasions, AMatchIsReservedWhileItIsRenewedButDoesNotLockItsOwnerOut)
{
    ProtocolClient cleo = newPlayer("cleo");
    ada.search();
    clock.advance(4 * MillisPerMinute);
    ada.upload(Upload::LoginBlocker, bob);
    clock.advance(4 * MillisPerMinute);
    EXPECT_NE(found(cleo.search()), bob);
    signIn("bob");

    clock.advance(MillisPerMinute);
    EXPECT_EQ(found(cleo.skip()), bob);
    EXPECT_NE(found(ada.search()), bob);
}

TEST_F(Invasions, ADefenderIsShieldedForHalfAnHourAtMostHoweverOftenItsMatchesAreAbandoned)
{
    ProtocolClient cleo = newPlayer("cleo");
    // Ada keeps Bob for herself: she gives up her match with a free report and searches again.
    ASSERT_EQ(found(ada.search()), bob);
    for (int round = 0; round < 10; ++round) {
        clock.advance(4 * MillisPerMinute);
        const Record opponent = ada.search().ret<Record>();
        ASSERT_EQ(ada.upload(Upload::InvadeReplay, attackReport(opponent, 0, 0)).code(), Okay);
        ASSERT_EQ(found(ada.search()), bob);
        if (round < 6) {
            EXPECT_NE(found(cleo.search()), bob) << round;
        }
    }
    EXPECT_EQ(found(cleo.skip()), bob);

    // Once nobody has been offered him for as long, he can be reserved again.
    clock.advance(30 * MillisPerMinute);
    EXPECT_EQ(found(ada.search()), bob);
    EXPECT_NE(found(cleo.search()), bob);
}

TEST_F(Invasions, InvadersMeetNoSoldMonsterAndNoUpgradeThatHasRunOut)
{
    {
        ProtocolClient owner = signIn("bob");
        owner.upload(Upload::Map, toBuffer(simpleMaze({0, 0})));
        owner.sellMonster(1);
        owner.buy(Buy::MonsterUpgrade, 0);
    }
    const auto during = ada.search().ret<Record>();
    EXPECT_THAT(OpponentView(during).map().make_str(),
                AllOf(testing::HasSubstr("index=\"0\""), Not(testing::HasSubstr("index=\"1\""))));
    EXPECT_EQ(OpponentView(during).monster_upgrade().index(), 0);
    clock.advance(MillisPerMinute);
    EXPECT_EQ(OpponentView(ada.search().ret<Record>()).monster_upgrade().index(), NoUpgrade);
}

TEST_F(Invasions, StartingCostsTwoFuelAndNeedsTheMatch)
{
    EXPECT_EQ(ada.buy(Buy::InvadeFuel, bob).code(), TargetNotFound);
    ada.search();
    ada.buy(Buy::InvadeFuel, bob);
    EXPECT_EQ(ada.user().fuel(), 5);
}

TEST_F(Invasions, AClearPaysWhatWasShownOnceAndTheDefenderLosesWhatItHas)
{
    ada.buy(Buy::SpecialOffer, 0);
    ada.buy(Buy::OutfitUpgrade, 1);
    accounts.setTrophies(ada.id(), 190);
    accounts.setTrophies(bob, 10);
    const auto opponent = ada.search().ret<Record>();
    EXPECT_EQ(OpponentView(opponent).gold_cansteal(), 1500);
    ProtocolClient defender = signIn("bob");
    accounts.edit(bob, [](User user) { user.gold(400); });

    const auto result = ada.clearMatch(2, 1).ret<DynamicList>();
    EXPECT_EQ(std::tuple(result.get<int>(0), result.get<bool>(1), result.get<int>(2)),
              std::tuple(0, true, 14));
    EXPECT_EQ(std::tuple(ada.user().gold(), ada.user().gold_stolen_stack(), ada.user().idx_league()),
              std::tuple(25'000 + 750 + 75, 750LL, 2));
    EXPECT_EQ(ada.take(Take::InvadeClear, RemoteBindRewardPayloadBaseRef<false>::create_invade(bob, 2, 0, 0))
                  .code(),
              ConditionNotMatched);

    Record lies = attackReport(opponent, 3, 3);
    lies.insert_override("gold_lost", 99'999);
    lies.insert_override("nickname", "Someone else");
    ada.upload(Upload::InvadeReplay, std::as_const(lies));
    EXPECT_EQ(ada.upload(Upload::InvadeReplay, lies).code(), ConditionNotMatched);

    const DynamicList log = logOf(defender);
    const LogRow row(log.get<Record>(0));
    EXPECT_EQ(
        std::tuple(row.nickname(), row.star(), row.gold_lost(), row.trophy_changed(), row.death_count()),
        std::tuple("ada", 2, 400, 10, 2));
    EXPECT_EQ(std::tuple(defender.user().gold(), defender.user().trophy(), defender.user().dead_pos().size()),
              std::tuple(0, 0, 2));
}

TEST_F(Invasions, TheVideoBonusDoublesTheGoldOnceAtNoCostToTheDefender)
{
    attackBob(2, 1);
    EXPECT_EQ(ada.take(Take::InvadeRouletteBonus).code(), ConditionNotMatched);
    EXPECT_EQ(ada.take(Take::InvadeChoiceBonus, DynamicList{bob, 3}).code(), ConditionNotMatched);
    EXPECT_EQ(ada.take(Take::InvadeChoiceBonus, DynamicList{bob, 2}).code(), Okay);
    EXPECT_EQ(ada.take(Take::InvadeChoiceBonus, DynamicList{bob, 2}).code(), ConditionNotMatched);
    EXPECT_EQ(ada.user().gold(), 5000 + 2 * 750);
    EXPECT_EQ(accounts.account(bob).user().gold(), 5000 - 750);
}

TEST_F(Invasions, TheRoulettePaysItsSectorAtItsOddsAndABlankMayBeSpunAgainOnce)
{
    constexpr int Spins = 1000;
    const ProtocolClient present = signIn("bob");
    libp::seed_random(7);
    std::array<int, 4> hits{};
    int rubies = ada.user().ruby();
    for (int spin = 0; spin < Spins; ++spin) {
        ada.search();
        int sector = ada.clearMatch(3).ret<DynamicList>().get<int>(0);
        ++hits.at(sector);
        if (sector == 0)
            sector = ada.take(Take::InvadeRouletteBonus).ret<int>();
        ASSERT_EQ(ada.take(Take::InvadeRouletteBonus).code(), ConditionNotMatched);
        rubies += std::array{0, 1, 5, 10}.at(sector);
    }
    EXPECT_EQ(ada.user().ruby(), rubies);
    for (int sector = 0; sector < 4; ++sector)
        EXPECT_NEAR(hits[sector], (std::array{500, 250, 150, 100}[sector]), 40);
}

TEST_F(Invasions, AnAbandonedAttackIsLoggedEndsTheMatchAndMovesNothing)
{
    attackBob(0, 0);
    EXPECT_EQ(ada.take(Take::InvadeClear, RemoteBindRewardPayloadBaseRef<false>::create_invade(bob, 3, 0, 0))
                  .code(),
              ConditionNotMatched);

    ProtocolClient defender = signIn("bob");
    const DynamicList log = logOf(defender);
    const LogRow row(log.get<Record>(0));
    EXPECT_EQ(std::tuple(row.star(), row.death_count(), defender.user().gold(), ada.user().gold()),
              std::tuple(0, 0, 5000, 5000));

    ReplayData replay;
    replay.deserialize(
        defender.download(Download::DefenceReplay, row.idx_replay()).ret<libp::shared_buf>().get());
    EXPECT_EQ(replay.map.view(), simpleMaze());
    EXPECT_EQ(ada.download(Download::DefenceReplay, row.idx_replay()).code(), TargetNotFound);
}

TEST_F(Invasions, AReportThatTheDefendersGameCouldNotShowIsRefused)
{
    const auto opponent = ada.search().ret<Record>();
    const auto with = [](Record record, const char* key, libp::Dynamic value) {
        record.insert_override(key, std::move(value));
        return record;
    };
    const Record good = attackReport(opponent, 0, 1);
    const std::string padded = good.get<libp::shared_buf>("replay").make_str() + std::string(2 << 20, ' ');

    for (const Record& report : {with(good, "replay", toBuffer("[list:")),
                                 with(good, "replay", toBuffer(padded)), with(good, "outfit", 13),
                                 with(good, "starting_item", 5), with(good, "dead_pos", DynamicList{"here"}),
                                 attackReport(with(opponent, "map", toBuffer("<a/>")), 0, 1),
                                 attackReport(with(opponent, "monster_info", DynamicList()), 0, 1)})
        EXPECT_EQ(ada.upload(Upload::InvadeReplay, report).code(), ConditionNotMatched);
    EXPECT_EQ(ada.upload(Upload::InvadeReplay, good).code(), Okay);
}

TEST_F(Invasions, AReplayOfAnotherMazeIsRefusedBeforeItsAttemptsAreRead)
{
    Record elsewhere = ada.search().ret<Record>();
    elsewhere.insert_override("map", toBuffer(simpleMaze({0, 0})));
    const Record report = attackReport(elsewhere, 0, 1);
    // Its text ends with the one empty attempt, the end of the list and a zero.
    const std::string text = report.get<libp::shared_buf>("replay").make_str();
    const std::string opening = text.substr(0, text.size() - std::string_view("[list:]]").size() - 1);
    const auto withAttempts = [&](const std::string& attempts) {
        Record changed = report;
        changed.insert_override("replay", toBuffer(opening + attempts + "]"));
        return changed;
    };
    std::string tooMany = "[list:";
    for (int event = 0; event <= server::AttackReport::MaxEvents; ++event)
        tooMany += "[as:102#0#]";
    tooMany += "]";

    for (const Record& costly : {withAttempts(tooMany), withAttempts("[list:[as:999#x#]]")}) {
        const ServerReply reply = ada.upload(Upload::InvadeReplay, costly);
        EXPECT_EQ(reply.code(), ConditionNotMatched);
        EXPECT_EQ(reply.fields().errorinfo(), "the replay is not of the maze of the match");
    }
}

TEST_F(Invasions, TheLogKeepsTheLastThirtyAttacksOldestFirst)
{
    for (int attack = 1; attack <= 32; ++attack) {
        attackBob(0, attack);
        clock.advance(libp::MillisPerDay);
    }
    ProtocolClient defender = signIn("bob");
    const DynamicList log = logOf(defender);

    ASSERT_EQ(log.size(), 30);
    EXPECT_EQ(LogRow(log.get<Record>(0)).death_count(), 3);
    EXPECT_EQ(LogRow(log.get<Record>(0)).elapsed(), std::numeric_limits<int>::max());
    EXPECT_EQ(LogRow(log.get<Record>(29)).elapsed(), libp::MillisPerDay);
    EXPECT_EQ(defender.download(Download::DefenceLog, libp::now() - 50 * libp::MillisPerHour)
                  .ret<DynamicList>()
                  .size(),
              2);
    EXPECT_EQ(defender.user().dead_pos().size(), 100);
}

TEST_F(Invasions, ARevengeIsSpentWhenItStartsOrElseWhenItEnds)
{
    attackBob(1, 1);
    attackBob(1, 1);
    const UserId target = ada.id();
    ada = connect("nobody"); // Closes her connection.
    ProtocolClient avenger = signIn("bob");
    const DynamicList log = logOf(avenger);
    const auto first = LogRow(log.get<Record>(0)).idx_replay();
    const auto second = LogRow(log.get<Record>(1)).idx_replay();

    EXPECT_EQ(avenger.invade(accounts.addPlayer("bystander"), first).code(), TargetNotFound);
    EXPECT_EQ(found(avenger.invade(target, first)), target);
    EXPECT_EQ(found(avenger.invade(target, first)), target);
    avenger.buy(Buy::PlayFree, target);
    EXPECT_EQ(avenger.invade(target, first).code(), TargetNotFound);

    EXPECT_EQ(found(avenger.invade(target, second)), target);
    avenger.clearMatch(1);
    EXPECT_EQ(avenger.invade(target, second).code(), TargetNotFound);
}

/// Guests are never drawn, but a database may hold matches against one all the same.
TEST_F(Invasions, AttackersEndTheirMatchesWithAGuestWhoHasGoneOrMeetOthers)
{
    const std::string guestId = "111111111111";
    const UserId guest = accounts.addPlayer(guestId);
    const server::Opponent opponent = server::Opponent::load(guest, accounts.storage.accounts);
    ProtocolClient cleo = newPlayer("cleo");
    for (ProtocolClient* attacker : {&ada, &cleo}) {
        accounts.storage.matches.save(server::Match{.attacker = attacker->id(),
                                                    .defender = guest,
                                                    .goldAtStake = opponent.goldAtStake(),
                                                    .reservedUntil = libp::now() + MillisPerMinute,
                                                    .reservedSince = libp::now(),
                                                    .mazeDigest = server::Identity::digestOf(opponent.maze)});
        accounts.edit(attacker->id(), [&](User user) { user.idx_match(guest); });
        attacker->heartbeat();
    }
    {
        ProtocolClient leaving = signIn(guestId);
        ASSERT_EQ(leaving.send(leaving.request(RemoteBindSignal::DeleteID, guest)).code(), Okay);
    }

    ASSERT_EQ(ada.clearMatch(3).code(), Okay);
    EXPECT_GE(ada.user().gold(), 5000 + opponent.goldAtStake());
    EXPECT_EQ(ada.upload(Upload::InvadeReplay, attackReport(opponent.toRecord(), 3, 1)).code(), Okay);
    EXPECT_EQ(found(cleo.search()), bob);
    EXPECT_FALSE(accounts.exists(guest));
}

TEST_F(Invasions, ADefeatCanDemoteTheDefender)
{
    accounts.setTrophies(bob, 205);
    attackBob(1, 1);
    const ProtocolClient defender = signIn("bob");
    EXPECT_EQ(defender.user().idx_league(), 1);
    EXPECT_TRUE(defender.user().flags().demoted());
}

} // namespace

/*
 * Exercises the request handler with repeated, late, stale, malformed and wrongly signed requests,
 * and with batches that share a commit. A client builds a request with its token and a message
 * key; the request is then sent by that client or handed straight to the handler, in which case
 * the client does not see the reply. Several tests buy a blade, which takes Ada from 50 ruby to
 * 46, so her balance tells how often the purchase was carried out. The last two tests cover the
 * spending allowance on its own.
 */
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "server/ServerFixture.h"

namespace {

using Signal = RemoteBindSignal;
using testing::UnorderedElementsAre;

class Requests : public ServerFixture {
protected:
    // Only builds the request. The counter is fixed at this point, so it goes stale if a heartbeat
    // is answered before the purchase is sent.
    Record bladePurchase()
    {
        return ada.request(Signal::Buy, StartingItem::Blade, static_cast<int>(Buy::StartingItem));
    }
};

std::vector<std::string> changedKeys(const ServerReply& reply)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : reply.fields().local().cast<Record>())
        keys.push_back(key);
    return keys;
}

TEST_F(Requests, OneThatIsSentTwiceIsCarriedOutOnceAndAnsweredAlike)
{
    const Record request = bladePurchase();
    // The handler gets the first copy directly, so Ada's client has seen no reply when it sends
    // the second.
    answer(request);
    const ServerReply repeated = ada.send(request);

    EXPECT_EQ(repeated.fields().msgkey(), request.get<long long>("msgkey"));
    EXPECT_THAT(changedKeys(repeated), UnorderedElementsAre("ruby", "starting_item"));
    EXPECT_EQ(accounts.account(ada.id()).user().ruby(), 46);
    EXPECT_EQ(ada.heartbeat().code(), Okay);
}

// The message layer lets a copy that had to be resent be overtaken by the messages that follow it, and a
// relaunched game may sign in before the copies of its last launch's requests have all come.
TEST_F(Requests, ALateCopyOfAnEarlierRequestIsNotCarriedOutAgain)
{
    const Record signIn = ada.request(Signal::Handshake, ProtocolVersion);
    ASSERT_EQ(ada.send(signIn).code(), Okay);
    const Record purchase = bladePurchase();
    ASSERT_EQ(ada.send(purchase).code(), Okay);
    ASSERT_EQ(ada.heartbeat().code(), Okay);

    ProtocolClient relaunched = connect("ada");
    ASSERT_EQ(relaunched.signIn().code(), Okay);
    // Were this carried out again, it would replace the relaunched client's token, and the
    // heartbeat below would be blocked.
    const ServerReply lateSignIn{answer(signIn)};
    answer(purchase);

    EXPECT_EQ(lateSignIn.code(), Okay);
    EXPECT_EQ(lateSignIn.fields().msgkey(), signIn.get<long long>("msgkey"));
    EXPECT_EQ(relaunched.heartbeat().code(), Okay);
    EXPECT_EQ(relaunched.upload(RemoteBindUploadCategory::LoginKind, 0LL).code(), Okay);
    EXPECT_EQ(accounts.account(ada.id()).user().ruby(), 46);
}

TEST_F(Requests, AStaleCounterIsToldTheRightOne)
{
    const Record stale = bladePurchase();
    ada.heartbeat();
    const ServerReply reply = ada.send(stale);

    EXPECT_EQ(reply.code(), TransactionCounterError);
    EXPECT_EQ(reply.ret<int>(), ada.token().ctr_tr());
    EXPECT_EQ(accounts.account(ada.id()).user().ruby(), 50);
}

TEST_F(Requests, SignInSignalsLeaveTheCounterAlone)
{
    // Moves the counter on before it is overwritten with -1, so the sign-in has to bring back the
    // current value and not a starting one.
    ada.heartbeat();
    const int counter = ada.token().ctr_tr();
    ada.token().ctr_tr(-1);

    EXPECT_EQ(ada.send(ada.request(Signal::ServerChk)).code(), Okay);
    EXPECT_EQ(ada.send(ada.request(Signal::MakeId)).code(), Okay);
    EXPECT_EQ(ada.signIn().code(), Okay);
    EXPECT_EQ(ada.token().ctr_tr(), counter);
}

TEST_F(Requests, ChangesFromElsewhereAreSentOnceAndSurviveARefusal)
{
    accounts.edit(ada.id(), [](User user) { user.gold(7); });
    accounts.setMaze(ada.id(), simpleMaze({}));
    // Ada has not heard of either change yet. The refusal must not use them up: they arrive with
    // the next heartbeat and not again with the one after.
    EXPECT_EQ(ada.buy(Buy::MonsterNew, 0).code(), GoldNotEnough);

    clock.advance(5);
    const ServerReply reply = ada.heartbeat();
    EXPECT_THAT(changedKeys(reply), UnorderedElementsAre("gold", "map"));
    EXPECT_EQ(reply.fields().time(), ManualClock::DefaultStart + 5);
    EXPECT_THAT(changedKeys(ada.heartbeat()), testing::IsEmpty());
}

TEST_F(Requests, AWrongOrSupersededTokenIsBlocked)
{
    ProtocolClient wrongId = ada;
    wrongId.token().native_id("bob");
    ProtocolClient indexAsId = ada;
    indexAsId.token().native_id(std::to_string(ada.id()));
    ProtocolClient wrongIndex = ada;
    wrongIndex.token().idx_user(newPlayer("bob").id());
    for (ProtocolClient* impostor : {&wrongId, &indexAsId, &wrongIndex})
        EXPECT_EQ(impostor->heartbeat().code(), LoginBlocked);

    const Record last = bladePurchase();
    EXPECT_EQ(ada.send(last).code(), Okay);
    // The new sign-in replaces the token, so a request that was Okay a moment ago is now blocked
    // instead of being answered as a repeat.
    signIn("ada");
    EXPECT_EQ(ada.send(last).code(), LoginBlocked);
}

TEST_F(Requests, MalformedOnesAreRefusedAndChangeNothing)
{
    using Claim = RemoteBindRewardPayloadBaseRef<false>;
    // Enough gold that no purchase below is refused for its price, which would give another code
    // than the one expected.
    give([](User user) { user.gold(1'000'000); });
    const std::string before = server::toText(accounts.account(ada.id()).user().get_rawdata());
    Record narrowKey = bladePurchase();
    narrowKey.insert_override("msgkey", 5);
    Record shortToken = bladePurchase();
    shortToken.insert_override("token", DynamicList{"android"});

    // Types count as well as values: a heartbeat takes 0LL and is refused with 0, and a starting
    // item can be bought with the int 1 but not with 1LL. The planet is paid for before its buffer
    // is checked, so there the payment has to be undone for the account to stay as it was.
    const std::vector<ServerReply> replies{
        {answer({})},
        {answer(Record())},
        {answer(narrowKey)},
        {answer(shortToken)},
        ada.send(ada.request(Signal{107})),
        ada.send(ada.request(Signal::Heartbeat, 0)),
        ada.send(ada.request(Signal::Sell, 0, 151)),
        ada.invade(0, -2),
        ada.upload(Upload{3}, 0LL),
        ada.upload(Upload::LoginKind, 2LL),
        ada.upload(Upload::MonsterSupply, 40LL),
        ada.download(Download{4}),
        ada.buy(Buy{102}, 0),
        ada.buy(Buy::StartingItem, 1LL),
        ada.buy(Buy::StartingItemByAd, 0),
        ada.buy(Buy::RubyPack, 7),
        ada.buy(Buy::FuelPack, 3),
        ada.buy(Buy::OutfitUpgrade, 13),
        ada.buy(Buy::MineUpgrade, -1),
        ada.buy(Buy::MonsterUpgrade, -1),
        ada.buy(Buy::MonsterNew, 3),
        ada.buy(Buy::Planet, toBuffer("<paid for before it is checked")),
        ada.sellMonster(2),
        ada.take(Take{13}),
        ada.take(Take::ProgressEvent, 7),
        ada.take(Take::AdReward, 2),
        ada.take(Take::CurrencyExchange, -5),
        ada.take(Take::SingleClear, Claim::create_single(9, 0, 3, 0, 0)),
        ada.take(Take::SingleClear, Claim::create_single(0, 0, 4, 0, 0)),
        ada.take(Take::SingleClear, Claim::create_single(0, 0, 3, 13, 0)),
    };
    for (std::size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(replies[i].code(), ConditionNotMatched) << i;
        EXPECT_NE(replies[i].fields().errorinfo(), "");
    }
    EXPECT_EQ(server::toText(accounts.account(ada.id()).user().get_rawdata()), before);
    EXPECT_EQ(ada.heartbeat().code(), Okay);
}

TEST_F(Requests, ADamagedAccountFailsAloneInItsCommit)
{
    ProtocolClient bob = newPlayer("bob");
    // Overwrites the record behind the account code, so that Bob's account cannot be read while
    // Ada's, in the same batch, is intact.
    accounts.storage.database.run("UPDATE accounts SET record = x'00' WHERE id = ?", bob.id());

    const std::vector<server::RequestHandler::Incoming> batch{{1, bladePurchase()},
                                                              {2, bob.request(Signal::Heartbeat, 0LL)}};
    const std::vector<Record> replies = handler.answer(batch);

    EXPECT_EQ(ServerReply{replies[0]}.code(), Okay);
    EXPECT_EQ(ServerReply{replies[1]}.code(), ServerInternalIssue);
    EXPECT_EQ(accounts.account(ada.id()).user().ruby(), 46);
}

TEST_F(Requests, WhenTheCommitFailsNoneOfItsRequestsIsAcknowledged)
{
    // In SQLite, raise(ROLLBACK) ends the whole transaction, so Bob's upload also undoes the
    // purchase before it. An Okay for Ada would promise a change that is gone, which is why all
    // three requests have to report the failure.
    accounts.storage.database.runScript(
        "CREATE TRIGGER broken BEFORE INSERT ON mazes BEGIN SELECT raise(ROLLBACK, 'disk full'); END");
    ProtocolClient bob = signIn("bob");
    const std::vector<server::RequestHandler::Incoming> batch{
        {1, bladePurchase()},
        {2, bob.request(Signal::Upload, toBuffer(simpleMaze()), static_cast<int>(Upload::Map))},
        {1, bladePurchase()}};

    for (const Record& reply : handler.answer(batch))
        EXPECT_EQ(ServerReply{reply}.code(), ServerInternalIssue);
    // The counter was rolled back with the ruby, so Ada's client is still in step.
    EXPECT_EQ(ada.heartbeat().code(), Okay);
    EXPECT_EQ(accounts.account(ada.id()).user().ruby(), 50);
}

} // namespace

namespace {

TEST(Allowance, EverySpendCostsAlikeAndItRemembersAtMostItsCapacity)
{
    constexpr std::size_t Capacity = 1000;
    const ManualClock clock;
    server::Allowance allowance(2, 60'000, Capacity);
    // Twenty times as many spenders as fit pass by while the clock stands still, so no refill can
    // help and old entries have to be dropped. The newest, number 19,999, must not be among them.
    for (int spender = 0; spender < 20 * int(Capacity); ++spender) {
        ASSERT_TRUE(allowance.spend(spender));
        ASSERT_TRUE(allowance.spend(spender));
        ASSERT_FALSE(allowance.spend(spender));
    }
    EXPECT_LE(allowance.remembered(), Capacity);
    // The latest spenders are still held to their budget.
    EXPECT_TRUE(allowance.isSpent(20 * int(Capacity) - 1));
}

TEST(Allowance, ABudgetIsWholeAgainInTimeAndThenForgotten)
{
    ManualClock clock;
    server::Allowance allowance(3, 1000, 10);
    for (int spend = 0; spend < 3; ++spend)
        ASSERT_TRUE(allowance.spend(7));
    EXPECT_TRUE(allowance.isSpent(7));
    // A spend takes 1000 ms to return: at 999 there is none, at 1000 exactly one. The refused try
    // in between does not delay it.
    clock.advance(999);
    EXPECT_FALSE(allowance.spend(7));
    clock.advance(1);
    EXPECT_TRUE(allowance.spend(7));
    EXPECT_FALSE(allowance.spend(7));

    // After 3000 ms all three spends are back. Twenty others then crowd an allowance that holds
    // ten, and whether or not 7 is still remembered, its budget is whole.
    clock.advance(3000);
    for (int other = 100; other < 120; ++other)
        allowance.spend(other);
    EXPECT_LE(allowance.remembered(), 10U);
    for (int spend = 0; spend < 3; ++spend)
        EXPECT_TRUE(allowance.spend(7));
}

} // namespace

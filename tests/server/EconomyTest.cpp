/*
 * Checks what each purchase and reward does to an account's gold and rubies, and which requests
 * are refused. The fixture fills ada's purse; its buy() and take() then send one request, expect
 * Okay and return the difference in both balances, while the reply stays in last for tests that
 * look at its value. Refusals are therefore sent through ada directly. Waiting is simulated by
 * advancing the clock, and give() sets up states that would take many requests to reach. The final
 * test feeds text straight to the promotion code parser and needs no server.
 */
#include "foundation/time/TimeSpan.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/remote/ProgressingEventType.h"
#include "server/ServerFixture.h"
#include "server/economy/Wallet.h"

namespace {

using Claim = RemoteBindRewardPayloadBaseRef<false>;
using Event = ProgressingEventType;
using RosterEntry = MonsterInfoItemBaseRef<false>;
using libp::MillisPerHour;
using libp::MillisPerMinute;

/// Gold and rubies.
using Change = std::pair<int, int>;

// Starts each test with enough gold and rubies that a refusal has another cause than the price,
// unless the test lowers the balances itself.
class Economy : public ServerFixture {
protected:
    void SetUp() override
    {
        give([](User user) {
            user.gold(1'000'000);
            user.ruby(10'000);
        });
    }

    /// What an accepted request did to the balances.
    Change change(const std::function<ServerReply()>& request)
    {
        // Both balances are read before the request runs, as the result is the difference. A price
        // comes out negative and a reward positive.
        const Change before{ada.user().gold(), ada.user().ruby()};
        last = request();
        EXPECT_EQ(last.code(), Okay);
        return {ada.user().gold() - before.first, ada.user().ruby() - before.second};
    }

    Change buy(Buy category, const libp::Dynamic& extra)
    {
        return change([&] { return ada.buy(category, extra); });
    }
    Change take(Take category, const libp::Dynamic& extra = {})
    {
        return change([&] { return ada.take(category, extra); });
    }

    // The reply to the latest change(), buy() or take(). Requests sent through ada directly do not
    // touch it.
    ServerReply last;
};

TEST_F(Economy, GoodsCostAndPayWhatIsShown)
{
    EXPECT_EQ(buy(Buy::RubyPack, 0), Change(0, 5));
    EXPECT_EQ(buy(Buy::RubyPack, 6), Change(0, 8500));
    EXPECT_EQ(buy(Buy::StartingItem, StartingItem::Cloak), Change(0, -4));
    EXPECT_EQ(buy(Buy::StartingItemByAd, StartingItem::Cloak), Change(0, 0));
    EXPECT_EQ(buy(Buy::SpecialOffer, 0), Change(20'000, 1000));
    EXPECT_EQ(buy(Buy::PlayStartingItem, StartingItem::Cloak), Change(0, 0));
    EXPECT_EQ(ada.user().starting_item().get(StartingItem::Cloak), 11);
    EXPECT_EQ(take(Take::CurrencyExchange, 33), Change(0, 33));

    accounts.setTrophies(ada.id(), 1300);
    EXPECT_EQ(take(Take::AdReward, 0), Change(6600, 0));
    EXPECT_EQ(take(Take::AdReward, 1), Change(0, 7));
    // Belongs to the ad reward just above, the latest request that went through take().
    EXPECT_EQ(last.ret<int>(), 1);
}

TEST_F(Economy, BalancesNeitherGoNegativeNorOverflow)
{
    give([](User user) {
        user.gold(9999);
        user.ruby(3);
    });
    EXPECT_EQ(ada.buy(Buy::MonsterNew, 0).code(), GoldNotEnough);
    EXPECT_EQ(ada.buy(Buy::StartingItem, 1).code(), RubyNotEnough);
    EXPECT_EQ(ada.buy(Buy::PlayStartingItem, 1).code(), StartingItemNotEnough);

    // Pack 6 is worth 8500 rubies, but the balance stops at MaxBalance, so one ruby below it only
    // 1 is credited and the purchase is still accepted.
    give([](User user) { user.ruby(server::wallet::MaxBalance - 1); });
    EXPECT_EQ(buy(Buy::RubyPack, 6), Change(0, 1));
}

TEST_F(Economy, OutfitsAreBoughtAndRaisedToTheirTopLevel)
{
    EXPECT_EQ(buy(Buy::OutfitUpgrade, Outfit::Starter), Change(-10'000, 0));
    EXPECT_EQ(buy(Buy::OutfitUpgrade, Outfit::Legend), Change(0, -2000));
    // After the purchase for 2000 rubies there are four raises at 750 each; a fifth is refused
    // because the top level is reached.
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(buy(Buy::OutfitUpgrade, Outfit::Legend), Change(0, -750));
    EXPECT_EQ(ada.buy(Buy::OutfitUpgrade, Outfit::Legend).code(), ItemOwned);
}

TEST_F(Economy, FuelComesBackWithoutLosingTheTimeWaited)
{
    // The tank is full during these five hours, so they must not count towards later fuel. If they
    // did, the play one millisecond before the half hour would succeed.
    clock.advance(5 * MillisPerHour);
    for (int play = 0; play < 7; ++play)
        buy(Buy::PlayFuel, -1LL);
    clock.advance(30 * MillisPerMinute - 1);
    EXPECT_EQ(ada.buy(Buy::PlayFuel, -1LL).code(), FuelNotEnough);
    // A free play works with an empty tank.
    buy(Buy::PlayFree, -1LL);

    // Now 50 minutes have passed since the tank ran empty. The play uses the unit due after 30 and
    // must leave the other 20 minutes standing, so that 10 more bring the next unit. A timer
    // restarted by the play would need 30.
    clock.advance(20 * MillisPerMinute + 1);
    buy(Buy::PlayFuel, -1LL);
    clock.advance(10 * MillisPerMinute);
    buy(Buy::PlayFuel, -1LL);
    EXPECT_EQ(ada.user().fuel(), 0);

    // Until ufuel_expire a play needs no fuel: the tank is empty here and the limit is one
    // millisecond ahead.
    give([](User user) { user.ufuel_expire(libp::now() + 1); });
    buy(Buy::PlayFuel, -1LL);
}

TEST_F(Economy, ALargerTankCostsMoreToFill)
{
    // A full tank cannot be filled, so the fuel is lowered before the packs are tried.
    EXPECT_EQ(ada.buy(Buy::FuelPack, 1).code(), ItemOwned);
    give([](User user) { user.fuel(1); });
    EXPECT_EQ(buy(Buy::FuelPack, 0), Change(0, 0));
    EXPECT_EQ(ada.user().fuel(), 3);
    EXPECT_EQ(buy(Buy::FuelPack, 2), Change(0, -200));
    // Filling now ends at 8, one more than the 7 that a new account holds.
    EXPECT_EQ(buy(Buy::FuelPack, 1), Change(0, -17));
    EXPECT_EQ(ada.user().fuel(), 8);
}

TEST_F(Economy, PlanetsOpenMonstersAndSupply)
{
    // One extension is sold, and the next has to wait for a planet. The same purchase that is
    // refused here succeeds further down for 40,000 gold, as does the Turner.
    EXPECT_EQ(buy(Buy::SupplyExtend, 0), Change(-10'000, 0));
    EXPECT_EQ(ada.buy(Buy::SupplyExtend, 0).code(), ConditionNotMatched);
    EXPECT_EQ(ada.buy(Buy::MonsterNew, MonsterKind::Turner).code(), ConditionNotMatched);

    // The planet is bought together with a maze, which becomes the account's map.
    EXPECT_EQ(buy(Buy::Planet, toBuffer(simpleMaze({}))), Change(-10'000, 0));
    EXPECT_EQ(ada.user().map().view(), simpleMaze({}));
    EXPECT_EQ(buy(Buy::SupplyExtend, 0), Change(-40'000, 0));
    EXPECT_EQ(buy(Buy::MonsterNew, MonsterKind::Turner), Change(-20'000, 0));

    give([](User user) {
        user.planet_level(8);
        user.monster_supply(27);
    });
    // The client's own figure is accepted with Okay but does not replace the purchase: the
    // extension after it still costs 1500 rubies, and only then is the supply ItemOwned.
    EXPECT_EQ(ada.upload(Upload::MonsterSupply, 36LL).code(), Okay);
    EXPECT_EQ(buy(Buy::SupplyExtend, 0), Change(0, -1500));
    EXPECT_EQ(ada.buy(Buy::SupplyExtend, 0).code(), ItemOwned);
    EXPECT_EQ(ada.buy(Buy::Planet, toBuffer(simpleMaze({}))).code(), ItemOwned);
}

TEST_F(Economy, AnUpgradeIsFinishedForARubyPerStartedTenMinutes)
{
    // Level 29 is the top, so the second monster cannot be raised. While the first is being
    // upgraded, the same request gets UpgradePending instead, which means the pending upgrade is
    // checked before the level.
    give([](User user) { user.monster_info({RosterEntry::create(0, 4), RosterEntry::create(0, 29)}); });
    EXPECT_EQ(ada.buy(Buy::MonsterUpgrade, 1).code(), ItemOwned);
    EXPECT_EQ(buy(Buy::MonsterUpgrade, 0), Change(-15'000, 0));
    EXPECT_TRUE(last.ret<bool>());
    EXPECT_EQ(ada.buy(Buy::MonsterUpgrade, 1).code(), UpgradePending);
    EXPECT_EQ(ada.buy(Buy::Planet, toBuffer(simpleMaze({}))).code(), UpgradePending);

    clock.advance(30 * MillisPerMinute);
    // Reporting the end too early is accepted but settles nothing, as the next purchase still has
    // to pay for the time left. Four rubies stand for more than 30 and at most 40 remaining
    // minutes.
    take(Take::ProgressEvent, Event::MonsterUpgradeFinished);
    EXPECT_EQ(buy(Buy::MonsterUpgrade, 0), Change(0, -4));
    // The value is true when a purchase starts an upgrade and false when it finishes one.
    EXPECT_FALSE(last.ret<bool>());
    EXPECT_EQ(ada.user().monster_info().get(0).level(), 5);
    EXPECT_EQ(ada.user().monster_upgrade().index(), NoUpgrade);
}

TEST_F(Economy, AnUpgradeThatHasRunOutIsSettledOnceByWhateverComesFirst)
{
    buy(Buy::MineUpgrade, MineKind::Speed);
    clock.advance(MillisPerMinute);
    // The first upgrade has run out, so this request only settles it: nothing is paid and no new
    // one starts.
    EXPECT_EQ(buy(Buy::MineUpgrade, MineKind::Speed), Change(0, 0));
    EXPECT_FALSE(last.ret<bool>());

    buy(Buy::MineUpgrade, MineKind::Speed);
    clock.advance(MillisPerHour);
    // A request for the other kind settles the speed upgrade and starts its own, which is why it
    // costs gold and the speed is 2 afterwards.
    EXPECT_EQ(buy(Buy::MineUpgrade, MineKind::Capacity), Change(-3000, 0));
    EXPECT_EQ(ada.user().mine_speed(), 2);

    clock.advance(MillisPerHour);
    take(Take::ProgressEvent, Event::MineUpgradeFinished);
    // The second report finds nothing left to settle, so the capacity stays at 1.
    take(Take::ProgressEvent, Event::MineUpgradeFinished);
    EXPECT_EQ(ada.user().mine_capacity(), 1);

    give([](User user) { user.mine_level({3, 29, 0}); });
    EXPECT_EQ(ada.buy(Buy::MineUpgrade, MineKind::Capacity).code(), ConditionNotMatched);
    EXPECT_EQ(ada.buy(Buy::MineUpgrade, MineKind::Speed).code(), ItemOwned);
}

TEST_F(Economy, TheTutorialHasTermsOfItsOwn)
{
    // Clearing the flags puts ada back into the tutorial.
    give([](User user) {
        user.flags(0);
        user.fuel(2);
    });
    EXPECT_EQ(buy(Buy::MonsterUpgrade, 0), Change(-3000, 0));
    EXPECT_EQ(ada.user().monster_upgrade().time_to(), libp::now() + libp::MillisPerDay);
    // A full day is left, which would be 144 rubies at one per started ten minutes; the tutorial
    // asks for 1.
    EXPECT_EQ(buy(Buy::MonsterUpgrade, 0), Change(0, -1));
    EXPECT_EQ(take(Take::TutorialClear, Claim::create_single(-1, -1, 2, 0, 0)), Change(2500, 0));
    EXPECT_EQ(ada.user().trophy(), 16);

    take(Take::ProgressEvent, Event::TutorialFinished);
    EXPECT_TRUE(ada.user().flags().tutorial());
    buy(Buy::PlayFuel, -1LL);
    // The first report filled the tank from 2 to 7 and the play took one. The repeat must not fill
    // it again, so 6 remain.
    take(Take::ProgressEvent, Event::TutorialFinished);
    EXPECT_EQ(ada.user().fuel(), 6);
    // After the tutorial the same claim is still Okay but pays nothing.
    EXPECT_EQ(take(Take::TutorialClear, Claim::create_single(-1, -1, 2, 0, 0)), Change(0, 0));
}

TEST_F(Economy, ASalePaysTheRecordedLevelAndRetiresTheSlot)
{
    give([](User user) { user.monster_info({RosterEntry::create(MonsterKind::Turner, 2)}); });
    buy(Buy::MonsterUpgrade, 0);
    clock.advance(MillisPerHour);

    // The sale also drops the upgrade that was begun on this monster.
    EXPECT_EQ(change([&] { return ada.sellMonster(0); }), Change(4000, 0));
    EXPECT_EQ(ada.user().monster_upgrade().index(), NoUpgrade);
    EXPECT_EQ(ada.sellMonster(0).code(), ItemNotOwned);
    EXPECT_EQ(ada.buy(Buy::MonsterUpgrade, 0).code(), ItemNotOwned);
    // The sold slot 0 stays retired and is not given out again, so the new monster gets index 1.
    EXPECT_EQ(ada.buy(Buy::MonsterNew, 0).ret<int>(), 1);
}

TEST_F(Economy, TheMinePaysUpToItsCapacityAndSkullsByTheirLevel)
{
    clock.advance(100 * MillisPerHour);
    // A hundred hours pay no more than the capacity of 1000. At 250 an hour, as the next step
    // shows, it is reached after four.
    EXPECT_EQ(take(Take::MineGold), Change(1000, 0));
    clock.advance(MillisPerHour);
    EXPECT_EQ(take(Take::MineGold), Change(250, 0));
    // A clock that runs backwards must not produce a negative payment.
    clock.advance(-MillisPerHour);
    EXPECT_EQ(take(Take::MineGold), Change(0, 0));

    give([](User user) {
        // Two skulls at level 3 pay 150 each, and taking them empties the list.
        user.mine_level({0, 0, 3});
        user.dead_pos({"1.00#1.00", "2.00#2.00"});
    });
    EXPECT_EQ(take(Take::DeadStock), Change(300, 0));
    EXPECT_EQ(take(Take::DeadStock), Change(0, 0));
}

TEST_F(Economy, EveryClearPaysWithTheOwnedOutfitsBonusAndTheBestStarsAreKept)
{
    EXPECT_EQ(take(Take::SingleClear, Claim::create_single(1, 2, 3, 1, 4)), Change(1450, 0));
    buy(Buy::OutfitUpgrade, 1);
    // The new outfit adds a tenth of 725, which is 72.5 and is rounded down to 72. The claim has
    // two stars, so the record keeps the three from before.
    EXPECT_EQ(take(Take::SingleClear, Claim::create_single(1, 2, 2, 1, 4)), Change(725 + 72, 0));
    EXPECT_EQ(ada.user().single_record().get<int>(levelKey(1, 2)), 3);
}

TEST_F(Economy, AQuestNeedsThirtyStarsAndPaysOnce)
{
    // Nine levels with three stars and one with two make 29, one short of the quest. The clear
    // below raises the last level to three.
    for (int level = 0; level < 10; ++level)
        accounts.setStars(ada.id(), 1, level, level == 9 ? 2 : 3);
    EXPECT_EQ(ada.take(Take::ProgressEvent, Event::Quest1Completed).code(), ConditionNotMatched);

    take(Take::SingleClear, Claim::create_single(1, 9, 3, 0, 0));
    EXPECT_EQ(take(Take::ProgressEvent, Event::Quest1Completed), Change(0, 100));
    EXPECT_TRUE(ada.user().flags().quest1());
    EXPECT_EQ(take(Take::ProgressEvent, Event::Quest1Completed), Change(0, 0));
}

TEST_F(Economy, APromotionCodePaysOncePerAccount)
{
    EXPECT_EQ(take(Take::PromotionCode, "A1"), Change(5000, 50));
    EXPECT_EQ(take(Take::PromotionCode, "A2"), Change(30'000, 100));
    EXPECT_EQ(take(Take::PromotionCode, "B3"), Change(0, 700));
    EXPECT_EQ(last.ret<int>(), 13);
    EXPECT_EQ(ada.user().starting_item().get(StartingItem::Blade), 7);
    EXPECT_EQ(ada.user().starting_item().get(StartingItem::Shield), 5);

    // A1 is refused because this account has used it, the others because they are no valid codes.
    // As redemptions count per account, bob can still use A1.
    for (const std::string code : {"A1", "FF", ""})
        EXPECT_EQ(ada.take(Take::PromotionCode, code).code(), CodeNotAvailable);
    EXPECT_EQ(signIn("bob").take(Take::PromotionCode, "A1").code(), Okay);
}

TEST(PromotionCodes, AFileWithAnUnusableLineIsRejected)
{
    // Comments, blank lines and a CRLF ending are allowed. A code may have 16 digits but not 17,
    // and the list below also rejects lower case, a missing or malformed number, the numbers 10
    // and 17, and a code given twice.
    EXPECT_NO_THROW(server::PromotionCodes::parse("# None yet\n\n0123456789ABCDEF 16 # Spring\r\n"));
    for (const char* text :
         {"c0ffee 1", "0123456789ABCDEF0 1", "A1", "A1 10", "A1 17", "A1 1x", "A1 1\nA1 2"})
        EXPECT_THROW(server::PromotionCodes::parse(text), std::runtime_error) << text;
}

} // namespace

/*
 * Runs the real lobby and its dialogs against a server behind a relay, which alters one chosen
 * reply so that it no longer fits what the client expects. A test arms the relay with the request
 * to wait for, causes that request, and then checks the alert, the log and that the game goes on.
 * The moment of arming matters, since the lobby sends requests of its own on entry and the relay
 * takes the next match. One test looks for the limit on the length of the defence log, the other
 * goes through the game's callers with a table.
 */
#include "builders/dialogs/DefenceDialog.h"
#include "builders/dialogs/PromotionCodeDialog.h"
#include "builders/dialogs/ShopDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "builders/gauges/GoldGauge.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "records/AchievementsBaseRef.h"
#include "records/DefenceUserDataBaseRef.h"
#include "scenes/dialogs/DefenceLog.h"
#include "scenes/dialogs/LeagueList.h"
#include "scenes/dialogs/PlayerUpgrade.h"
#include "scenes/dialogs/PromotionCode.h"
#include "scenes/dialogs/Shop.h"
#include "scenes/lobby/LobbyIds.h"
#include "scenes/lobby/LobbyScene.h"
#include "services/remote/RemoteBind.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"

using libp::Dynamic;
using libp::DynamicList;
using testing::Contains;
using testing::HasSubstr;
using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;
using Download = RemoteBindDownloadCategory;

namespace {

constexpr auto Refusal = "An error occured:";
// Handed to the base fixture on construction; the promotion code test later types the code from
// it.
constexpr auto PromotionCodes = "C0FFEE 1";

/// Attacks that differ, so that the message layer does not take their list for a compression bomb.
DynamicList attacks(int count)
{
    // The remainders keep each field within its range while the rows still differ: the league, for
    // one, runs from 1 to `HighestLeague` and starts again. With 10,001 rows the largest product,
    // 10,000 * 61,000 = 610,000,000, still fits an int.
    DynamicList rows;
    for (int row = 0; row < count; ++row) {
        Record attack;
        // Writes through to `attack`, so the fields must be set before the record is moved into
        // the list.
        const DefenceUserDataBaseRef<false> fields(attack);
        fields.idx_user(1'000'000 + row);
        fields.idx_league(1 + row % AppConst::HighestLeague);
        fields.nickname("Raider" + std::to_string(row * 7919 % 100'003));
        fields.trophy(row % 999);
        fields.idx_replay(5'000'000 + row);
        fields.elapsed(row * 61'000 % 86'400'000);
        fields.outfit(row % Outfit::Count);
        fields.starting_item(row % (StartingItem::Last + 1));
        fields.star(row % (AppConst::MaxStars + 1));
        fields.death_count(row % 13);
        fields.gold_lost(row * 37 % 5000);
        fields.trophy_changed(row % 30);
        fields.can_revenge(row % 2);
        rows.push_back(std::move(attack));
    }
    return rows;
}

/// The real game, behind a relay that damages the reply that a test picks.
class ShownRefusals : public GameFixture {
protected:
    ShownRefusals() : GameFixture(PromotionCodes)
    {
        // Has to be set before `start()`, so that the game connects to the relay and not straight
        // to the server. Startup and Lobby are not in the list below and stay real scenes.
        serverRoute = relay.endpoint();
        useEmptySceneFor({Route::Level, Route::Play, Route::Editor});
    }

    void enterLobby()
    {
        start();
        waitForScene(Route::Lobby);
        settle();
    }

    void closeDialogs()
    {
        // `popDialog` lowers the count at once, so the loop ends without a frame passing; the
        // closing tweens run in the `settle` after it.
        while (dialogCount() > 0)
            scene().popDialog();
        settle();
    }

    // Built after the base fixture, whose server it forwards to, and destroyed before it.
    ReplyRelay relay{server.endpoint()};
};

// The dialog numbers the buttons of its rows 10,000 ids apart, and a server keeps 30 attacks; so a longer
// log is no server's, and is refused as a reply that does not fit. The lobby asks for the recent log by
// itself, so it must outlive one.
TEST_F(ShownRefusals, TheLobbyShowsALogOfTenThousandRowsAndRefusesALongerOne)
{
    constexpr int Most = DefenceUserDataBaseRef<true>::MostRows;
    // The longest list that is accepted and the one that is a single row longer.
    for (const int rows : {Most, Most + 1}) {
        SCOPED_TRACE(rows);
        const LogCapture log;
        // Armed before the start, because the lobby asks for this log without a tap.
        relay.damageNext(requestsOf(Signal::Download, Download::DefenceLog), [rows](Dynamic& reply) {
            reply.cast<Record>().insert_override("ret", attacks(rows));
        });
        start();
        waitForScene(Route::Lobby);
        settle();

        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_FALSE(hasEnded());
        if (rows <= Most) {
            EXPECT_FALSE(showsText(Refusal));
            // The last row has the index 9,999, and `attacks` lets odd rows be revenged, so it has
            // both buttons. Row 0 is even, which is why just its replay button is looked for.
            EXPECT_NE(find(defence_dialog::FirstRevengeButton + Most - 1), nullptr);
            EXPECT_NE(find(defence_dialog::FirstReplayButton + Most - 1), nullptr);
            EXPECT_NE(find(defence_dialog::FirstReplayButton), nullptr);
            snap("defence-log-of-ten-thousand-rows");
        } else {
            EXPECT_TRUE(showsText(Refusal));
            EXPECT_TRUE(showsText("MalformedReply"));
            // No row may be built from a refused list, not even the first.
            EXPECT_EQ(find(defence_dialog::FirstReplayButton), nullptr);
            snap("defence-log-too-long");
            EXPECT_THAT(log.lines(), Contains(HasSubstr("ret holds 10001 elements, more than 10000")));
        }
    }
    // The lobby goes on.
    closeDialogs();
    // Enters the lobby once more, now with an untouched reply, to show that the refusal left it
    // working.
    goTo(Route::Lobby);
    settle();
    EXPECT_FALSE(hasEnded());
}

// Makes two protected members public, since the actions in the table are lambdas outside the class
// that work on a reference to it.
class EveryCaller : public ShownRefusals {
public:
    using ShownRefusals::closeDialogs;
    using ShownRefusals::tap;

    /// '<' erases.
    void type(std::string_view keys)
    {
        // The place of a character is the offset of its key from `FirstKey`, and the blanks keep
        // that count right. "C0FFEE" taps the offsets 2, 14, 5, 5, 4, 4. Pass characters found
        // here; for others there is no key.
        constexpr std::string_view Cells = "ABCDEF 56789  01234 <";
        for (const char key : keys)
            tap(promotion_code::FirstKey + static_cast<int>(Cells.find(key)));
    }

    // The frames after the tap let a call that it queued get under way before the game is left to
    // settle.
    void choose(int id)
    {
        tap(id);
        step(3);
        settle();
    }
};

/// One of the game's callers, and what makes it call.
struct Caller {
    std::string name;
    // Tells which request's reply gets damaged. Two callers may share a pick, as the recent and
    // the whole defence log do; then the moment of arming tells them apart.
    ReplyRelay::Pick pick;
    /// Done in the lobby once it has settled; the lobby's own start makes the calls that have none.
    std::function<void(EveryCaller&)> act;
    /// What the log calls the request.
    std::string request;
    /// Changes the account before the start.
    std::function<void(server::User)> prepare = {};
    /// Whether what the lobby opened by itself stays for `act`.
    bool keepDialogs = false;
};

TEST_F(EveryCaller, ShowsTheAlertOfAReplyThatDoesNotFit)
{
    using Buy = RemoteBindBuyCategory;
    using Take = RemoteBindTakeCategory;
    // A constant expression, so the lambdas below can use it without capturing it.
    constexpr int Outfit = 3;
    const std::vector<Caller> callers{
        {"the recent defence log", requestsOf(Signal::Download, Download::DefenceLog), {}, "Download"},
        {"the whole defence log", requestsOf(Signal::Download, Download::DefenceLog),
         [](EveryCaller& game) { game.choose(lobby::DefenceLogButton); }, "Download"},
        {"the league", requestsOf(Signal::Download, Download::LeagueList),
         [](EveryCaller& game) { showLeagueList(game.scene()); }, "Download"},
        {"an invasion", requestsOf(Signal::Invade),
         [](EveryCaller& game) {
             game.scene().beginInvadeTransaction(user().idx_match(), BaseSceneEx::NoReplay, false);
         },
         "Invade"},
        {"a ruby pack", requestsOf(Signal::Buy, Buy::RubyPack),
         [](EveryCaller& game) {
             showShop(game.scene(), ShopTab::Rubies);
             game.waitForDialog();
             game.choose(shop_dialog::FirstRubyButton + 1);
         },
         "Buy"},
        {"a fuel pack", requestsOf(Signal::Buy, Buy::FuelPack),
         [](EveryCaller& game) {
             showShop(game.scene(), ShopTab::Fuel);
             game.waitForDialog();
             game.choose(shop_dialog::FirstFuelButton + FuelOffer::FullTank);
         },
         "Buy"},
        {"an outfit upgrade", requestsOf(Signal::Buy, Buy::OutfitUpgrade),
         [](EveryCaller& game) {
             // Builds, binds and pushes the offer directly instead of finding its way through the
             // lobby. The binding comes before the push, so Yes has its effect as soon as the
             // dialog is up.
             Panel* offer = NodeBuilder::createUpgradePlayerDialog(AppConst::MakeOutfitData(Outfit, 0));
             bindUpgradePlayer(game.scene(), *offer, Outfit);
             game.scene().pushDialog(offer);
             game.waitForDialog();
             game.choose(DialogId::Yes);
         },
         "Buy"},
        {"a promotion code", requestsOf(Signal::Take, Take::PromotionCode),
         [](EveryCaller& game) {
             showPromotionalCode(game.scene());
             game.waitForDialog();
             game.type("C0FFEE");
             game.choose(promotion_code::EnterKey);
         },
         "Take"},
        {"the currency exchange", requestsOf(Signal::Take, Take::CurrencyExchange),
         [](EveryCaller& game) { game.scene<LobbyScene>().onCurrencyExchange(33); }, "Take"},
        {"the achievements",
         requestsOf(Signal::Upload, RemoteBindUploadCategory::Achievements),
         {},
         "Upload"},
        {"the heartbeat", requestsOf(Signal::Heartbeat),
         [](EveryCaller& game) { game.stepFor(BaseSceneEx::HeartbeatPeriodMs + 1000); }, "Heartbeat"},
        {"the mine's gold", requestsOf(Signal::Take, Take::MineGold),
         [](EveryCaller& game) { game.choose(lobby::Gauge); }, "Take"},
        {"the skulls' gold", requestsOf(Signal::Take, Take::DeadStock),
         [](EveryCaller& game) {
             // Depends on the `dead_pos` that this caller's preparation writes into the account;
             // without it there is nothing to collect here.
             game.tapAt({640, 360});
         },
         "Take", [](server::User account) { account.dead_pos(DynamicList{std::string("3.50#2.00")}); },
         /*keepDialogs=*/true},
        {"the demotion's notice", requestsOf(Signal::Upload, RemoteBindUploadCategory::Flags),
         [](EveryCaller& game) { game.choose(DialogId::Close); }, "Upload",
         [](server::User account) { account.flags().cast_mutable().demoted(true); },
         /*keepDialogs=*/true},
    };

    for (const Caller& caller : callers) {
        SCOPED_TRACE(caller.name);
        // Sets the account anew for each caller, because the server has carried out the earlier
        // ones' requests although their replies were damaged. Low fuel leaves room for a pack, and
        // the rubies are plentiful.
        server.edit(player.id, [](server::User account) {
            account.ruby(100'000);
            account.fuel(1);
            account.fuel_max(AppConst::StartingFuel);
            account.fuel_last(libp::now());
            account.mine_last(0);
            // Two steps of the leagues' achievements are due.
            account.idx_league(2 * Achievement::LeaguesPerStep + 1);
            account.achievements(0);
        });
        // Comes after the common values, so a caller's own settings win.
        if (caller.prepare)
            server.edit(player.id, caller.prepare);
        // A new capture in each round, so a line logged for an earlier caller cannot satisfy the
        // check at the end.
        const LogCapture log;
        // Without an action the lobby's own start makes the call, so the relay must be armed
        // before entering. With one it is armed after the lobby has settled, or else a like
        // request from the start would take the damage.
        if (!caller.act)
            relay.damageNext(caller.pick,
                             [](Dynamic& reply) { reply.cast<Record>().insert_override("code", 0LL); });
        enterLobby();
        if (caller.act) {
            if (!caller.keepDialogs)
                closeDialogs();
            relay.damageNext(caller.pick,
                             [](Dynamic& reply) { reply.cast<Record>().insert_override("code", 0LL); });
            caller.act(*this);
        }
        // The limit is two periods, because the heartbeat may need more than one to show up.
        waitUntil([&] { return relay.hasDamaged(); }, "the damaged reply",
                  2 * BaseSceneEx::HeartbeatPeriodMs);
        settle();

        // The outcome is the same for each caller: the alert is up, the game has not ended, and
        // the log names the kind of request.
        EXPECT_TRUE(showsText(Refusal));
        EXPECT_TRUE(showsText("MalformedReply"));
        EXPECT_FALSE(hasEnded());
        EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply to " + caller.request + " does not fit")));
    }
}

} // namespace

#include "builders/dialogs/ShopDialog.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "records/DefenceUserDataBaseRef.h"
#include "records/remote/RemoteBindTokenBaseRef.h"
#include "scenes/dialogs/LeagueList.h"
#include "scenes/dialogs/Shop.h"
#include "scenes/lobby/LobbyIds.h"
#include "services/remote/RemoteBind.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"

using libp::Dynamic;
using libp::DynamicList;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;
using Download = RemoteBindDownloadCategory;

namespace {

constexpr auto Refusal = "An error occured:";

/// Answers as a server does that takes the request's transaction counter for a stale one: it names the
/// counter that it holds.
void refuseTheCounter(Dynamic& reply)
{
    const Record& honest = reply.cast<Record>();
    Record refusal;
    refusal.insert_override("msgkey", honest.get("msgkey"));
    refusal.insert_override("code", static_cast<int>(RemoteBindResultCode::TransactionCounterError));
    refusal.insert_override("errorinfo", std::string("the transaction counter is stale"));
    refusal.insert_override("ret", RemoteBindTokenBaseRef<true>(honest.get<DynamicList>("token")).ctr_tr());
    reply.cast<Record>() = std::move(refusal);
}

/// The real game, in its lobby, behind a relay that damages the replies that a test picks.
class BoundedReplies : public GameFixture {
public:
    void choose(int id)
    {
        tap(id);
        step(3);
        settle();
    }

protected:
    BoundedReplies()
    {
        serverRoute = relay.endpoint();
        useEmptySceneFor({Route::Level, Route::Play, Route::Editor});
    }

    void enterLobby()
    {
        start();
        waitForScene(Route::Lobby);
        settle();
        closeDialogs();
    }

    void closeDialogs()
    {
        while (dialogCount() > 0)
            scene().popDialog();
        settle();
    }

    ReplyRelay relay{server.endpoint()};
};

/// A call of the game that a server may answer with a refused counter.
struct CounterCall {
    std::string name;
    ReplyRelay::Pick pick;
    /// Makes the call; for the handshake, starts the game.
    std::function<void(BoundedReplies&)> make;
    /// How many times the game has sent it.
    std::function<std::size_t(const RequestLog&)> sends;
    /// Whether it has done what it was for.
    std::function<bool(BoundedReplies&)> succeeded;
};

// The server names the counter that it expects. A call sent again with it goes through; one that is refused
// even so ends as a refusal, and the next call goes through at its first send.
TEST_F(BoundedReplies, ACounterRefusedTwiceInARowIsShownAndTheGameGoesOn)
{
    const std::vector<CounterCall> calls{
        {"the start-up's handshake", requestsOf(Signal::Handshake),
         [](BoundedReplies& game) { game.launch(); },
         [](const RequestLog& log) { return log.of(Signal::Handshake).size(); },
         [](BoundedReplies& game) { return game.route() == Route::Lobby; }},
        {"a purchase", requestsOf(Signal::Buy, RemoteBindBuyCategory::FuelPack),
         [](BoundedReplies& game) {
             showShop(game.scene(), ShopTab::Fuel);
             game.waitForDialog();
             game.tap(shop_dialog::FirstFuelButton + FuelOffer::FullTank);
         },
         [](const RequestLog& log) { return log.of(RemoteBindBuyCategory::FuelPack).size(); },
         [](BoundedReplies& /*game*/) { return user().fuel() == user().fuel_max(); }},
        {"a rival search, whose other refusals only go to the log", requestsOf(Signal::Invade),
         [](BoundedReplies& game) {
             game.scene().beginInvadeTransaction(user().idx_match(), BaseSceneEx::NoReplay, false);
         },
         [](const RequestLog& log) { return log.of(Signal::Invade).size(); },
         [](BoundedReplies& game) { return game.route() == Route::Play; }},
    };

    for (const CounterCall& call : calls) {
        for (const bool always : {false, true}) {
            SCOPED_TRACE(call.name + (always ? ", always refused" : ", refused once"));
            server.edit(player.id, [](server::User account) {
                account.ruby(100'000);
                account.fuel(1);
                account.fuel_max(AppConst::StartingFuel);
                account.fuel_last(libp::now());
            });
            const bool atTheStart = call.name == calls.front().name;
            if (!atTheStart)
                enterLobby();
            requests.clear();
            if (always)
                relay.damageEvery(call.pick, refuseTheCounter);
            else
                relay.damageNext(call.pick, refuseTheCounter);
            call.make(*this);
            waitUntil([&] { return showsText(Refusal) || call.succeeded(*this); }, "the end of the call");
            // Long enough for a dozen more sends, had the game gone on sending.
            stepFor(2000);

            EXPECT_TRUE(relay.hasDamaged());
            EXPECT_EQ(call.sends(requests), 2U);
            EXPECT_FALSE(hasEnded());
            if (always) {
                EXPECT_TRUE(showsText("TransactionCounterError"));
                EXPECT_FALSE(call.succeeded(*this));
                snap("counter-refused-twice-" + std::to_string(&call - calls.data()));
            } else {
                EXPECT_FALSE(showsText(Refusal));
                EXPECT_TRUE(call.succeeded(*this));
            }
            relay.damageNext(nullptr, nullptr);
            if (atTheStart) {
                // The next start, with honest replies, goes on as ever.
                start();
                EXPECT_EQ(route(), Route::Lobby);
                continue;
            }
            if (route() == Route::Lobby)
                closeDialogs();
            // The counter is the server's again: the next call goes through at its first send.
            requests.clear();
            bool answered = false;
            scene().request(RemoteBind::instance()->heartbeat(7),
                            [&answered](ServerResult) { answered = true; });
            settle();
            EXPECT_TRUE(answered);
            EXPECT_EQ(requests.of(Signal::Heartbeat).size(), 1U);
        }
    }
}

ReplyRelay::Damage changingOpponent(const std::function<void(Record& opponent)>& change)
{
    return [change](Dynamic& reply) {
        Record opponent = reply.cast<Record>().get<Record>("ret");
        change(opponent);
        reply.cast<Record>().insert_override("ret", std::move(opponent));
    };
}

libp::shared_buf bufferOf(std::string_view bytes)
{
    libp::shared_buf buffer;
    buffer.print(bytes);
    return buffer;
}

struct OpponentDamage {
    std::string name;
    std::function<void(Record& opponent)> change;
    /// What the log names.
    std::string fault;
};

// The play builds the opponent's maze with its roster, so a reply that brings one that it could not build is
// refused where it enters, and "Find a rival" shows the refusal.
TEST_F(BoundedReplies, AnOpponentWhoseMazeCannotBePlayedWithItsRosterIsShownAsARefusal)
{
    const auto mazeOf = [](const Record& opponent) {
        return opponent.get<libp::shared_buf>("map").make_str();
    };
    const std::vector<OpponentDamage> damages{
        {"a maze that is no map text",
         [](Record& opponent) { opponent.insert_override("map", bufferOf("<Map rows=\"9\"")); },
         "ret.map is no maze to play"},
        {"a maze cut short",
         [mazeOf](Record& opponent) {
             const std::string maze = mazeOf(opponent);
             opponent.insert_override("map", bufferOf(std::string_view(maze).substr(0, maze.size() / 2)));
         },
         "ret.map is no maze to play"},
        {"an empty maze", [](Record& opponent) { opponent.insert_override("map", libp::shared_buf()); },
         "ret.map is empty"},
        {"monsters in slots past the roster",
         [](Record& opponent) { opponent.insert_override("monster_info", DynamicList{}); },
         "a monster stands in a slot that the roster does not have"},
        {"a roster slot of another kind",
         [](Record& opponent) {
             DynamicList roster = opponent.get<DynamicList>("monster_info");
             roster.set(0, static_cast<int>(roster.get<long long>(0)));
             opponent.insert_override("monster_info", std::move(roster));
         },
         "ret.monster_info[0] is not"},
        {"a roster slot of no monster",
         [](Record& opponent) {
             DynamicList roster = opponent.get<DynamicList>("monster_info");
             roster.set(0, std::string("walker"));
             opponent.insert_override("monster_info", std::move(roster));
         },
         "ret.monster_info[0] is not"},
    };

    enterLobby();
    for (const OpponentDamage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const LogCapture log;
        relay.damageNext(requestsOf(Signal::Invade), changingOpponent(damage.change));
        scene().beginInvadeTransaction(user().idx_match(), BaseSceneEx::NoReplay, false);
        settle();

        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_TRUE(showsText(Refusal));
        EXPECT_TRUE(showsText("MalformedReply"));
        EXPECT_EQ(route(), Route::Lobby);
        EXPECT_FALSE(hasEnded());
        EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply to Invade does not fit")));
        EXPECT_THAT(log.lines(), Contains(HasSubstr(damage.fault)));
        if (damage.name == damages.front().name)
            snap("opponent-maze-refused");
        closeDialogs();
    }
    // An honest opponent is still played.
    scene().beginInvadeTransaction(user().idx_match(), BaseSceneEx::NoReplay, false);
    waitForScene(Route::Play);
}

ReplyRelay::Damage replacingAnswer(Dynamic answer)
{
    return [answer](Dynamic& reply) { reply.cast<Record>().insert_override("ret", answer); };
}

/// League rows that differ, so that the message layer does not take their list for a compression bomb; each
/// `junkEvery`th is a number.
DynamicList leagueRows(int count, int junkEvery = 0)
{
    DynamicList rows;
    for (int row = 0; row < count; ++row) {
        if (junkEvery > 0 && row % junkEvery == 0) {
            rows.push_back(row);
            continue;
        }
        Record player;
        const BasicUserDataBaseRef<false> fields(player);
        fields.idx_user(2'000'000 + row);
        fields.idx_league(1 + row % AppConst::HighestLeague);
        fields.nickname("Rival" + std::to_string(row * 7919 % 100'003));
        fields.trophy(999'999 - row);
        rows.push_back(std::move(player));
    }
    return rows;
}

/// Junk of any kind: the numbers from 0.
DynamicList junk(int count)
{
    DynamicList rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(row);
    return rows;
}

/// Defence-log rows with every `junkEvery`th one a text.
DynamicList attacks(int count, int junkEvery)
{
    DynamicList rows;
    for (int row = 0; row < count; ++row) {
        if (row % junkEvery == 0) {
            rows.push_back(std::string("attack"));
            continue;
        }
        Record attack;
        const DefenceUserDataBaseRef<false> fields(attack);
        fields.idx_user(1'000'000 + row);
        fields.idx_league(1);
        fields.nickname("Raider" + std::to_string(row));
        fields.trophy(row);
        fields.idx_replay(5'000'000 + row);
        fields.elapsed(row * 61'000);
        fields.outfit(0);
        fields.starting_item(0);
        fields.star(row % (AppConst::MaxStars + 1));
        fields.death_count(0);
        fields.gold_lost(row);
        fields.trophy_changed(1);
        fields.can_revenge(0);
        rows.push_back(std::move(attack));
    }
    return rows;
}

struct ListReply {
    std::string name;
    ReplyRelay::Pick pick;
    std::function<void(BoundedReplies&)> open;
    DynamicList rows;
    /// Whether the reply is refused as one that does not fit.
    bool refused;
    /// What the log says of it, in one line.
    std::string line;
};

// A list that the server sends is bounded where the reply enters, far above what a server's holds, and what
// the dialog leaves out of it is one line of the log however long the list is.
TEST_F(BoundedReplies, ListsAreBoundedAndWhatTheyLeaveOutIsOneLineOfTheLog)
{
    constexpr int Most = BasicUserDataBaseRef<true>::MostLeagueRows;
    const auto openLeague = [](BoundedReplies& game) { showLeagueList(game.scene()); };
    const auto league = requestsOf(Signal::Download, Download::LeagueList);
    const std::vector<ListReply> replies{
        {"a league table of the most rows", league, openLeague, leagueRows(Most), false, ""},
        {"a league table of a row more", league, openLeague, leagueRows(Most + 1), true,
         "ret holds 1001 elements, more than 1000"},
        {"a league table of 67,415 junk rows", league, openLeague, junk(67'415), true,
         "ret holds 67415 elements, more than 1000"},
        {"a league table with junk among its rows", league, openLeague, leagueRows(51, 3), false,
         "The league table leaves out 17 of 51 entries"},
        {"a defence log with junk among its rows", requestsOf(Signal::Download, Download::DefenceLog),
         [](BoundedReplies& game) { game.choose(lobby::DefenceLogButton); }, attacks(30, 3), false,
         "The defence log leaves out 10 of 30 entries"},
    };

    enterLobby();
    for (const ListReply& reply : replies) {
        SCOPED_TRACE(reply.name);
        const LogCapture log;
        relay.damageNext(reply.pick, replacingAnswer(reply.rows));
        reply.open(*this);
        settle();

        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_FALSE(hasEnded());
        // Either the list or the refusal.
        EXPECT_EQ(dialogCount(), 1);
        EXPECT_EQ(showsText(Refusal), reply.refused);
        EXPECT_LE(log.lines().size(), 5U);
        if (reply.line.empty())
            EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("leaves out"))));
        else
            EXPECT_THAT(log.lines(), Contains(HasSubstr(reply.line)));
        closeDialogs();
    }
    EXPECT_FALSE(hasEnded());
}

} // namespace

/*
 * Damages the server's replies on their way to the game and checks that the game refuses them,
 * shows the refusal and keeps its session, token and settings file. A damage is a named function
 * that edits the decoded reply in place; the relay between game and server applies it to the next
 * request that a pick accepts, so it has to be armed before that request is sent. One fixture
 * tests the sign-in and a purchase in the real lobby. The other starts a session first and then
 * sends calls through the scene's queue, each time an honest one before the damaged one. What must
 * survive is compared as text taken before and after.
 */
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "records/GiftKind.h"
#include "records/UpgradeBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"
#include "services/remote/RemoteBind.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"
#include "support/describe.h"

#include <fstream>
#include <sstream>

using libp::Dynamic;
using libp::DynamicList;
using testing::Contains;
using testing::HasSubstr;
using Record = libp::DynamicMap<std::string>;
using Signal = RemoteBindSignal;
using Buy = RemoteBindBuyCategory;
using Take = RemoteBindTakeCategory;

namespace {

// Looked for on the screen, so it has to match the game's own wording letter for letter, spelling
// included.
constexpr auto Refusal = "An error occured:";

/// One way in which a reply can be damaged.
struct Damage {
    std::string name;
    ReplyRelay::Damage change;
};

// The reference leads into the reply itself, so what a damage inserts or assigns through it is
// what the game receives.
Record& recordOf(Dynamic& reply)
{
    return reply.cast<Record>();
}

// Replaces one top-level field, or adds it if the reply has none. The value is captured by copy,
// so one damage can be used for many replies. The key is captured as a bare pointer and has to
// outlive the damage, which the string literals passed here do.
ReplyRelay::Damage setting(const char* key, Dynamic value)
{
    return [key, value](Dynamic& reply) { recordOf(reply).insert_override(key, value); };
}

// Leaves a reply without the key as it was, apart from rebuilding its map.
ReplyRelay::Damage removing(const char* key)
{
    return [key](Dynamic& reply) {
        Record kept;
        for (const auto& [field, value] : recordOf(reply)) {
            if (field != key)
                kept.insert_override(field, value);
        }
        // Assigned only after the loop, which walks the very map that is replaced here.
        recordOf(reply) = std::move(kept);
    };
}

/// Changes the reply's "local", which a reply that has none gets first.
ReplyRelay::Damage settingLocal(const char* key, Dynamic value)
{
    return [key, value](Dynamic& reply) {
        // A "local" that is there but null counts as none, too, and the damage then goes into an
        // empty record.
        Record local = reply.cast<Record>().contains("local") && reply.cast<Record>().get("local")
                           ? reply.cast<Record>().get<Record>("local")
                           : Record();
        // Only this key is overridden. The other fields stay as the server sent them, so a refusal
        // can be put down to this one value.
        local.insert_override(key, value);
        recordOf(reply).insert_override("local", std::move(local));
    };
}

/// Positions that differ, so that the message layer does not take their list for a compression bomb.
DynamicList skulls(int count)
{
    // The first number is the index, which keeps the entries distinct even where the second one
    // repeats: index 0 gives "0.50#0.25", index 200 gives "200.50#403.25" (1400 % 997 is 403), and
    // index 997 comes back to 0 in the second number only.
    DynamicList positions;
    while (positions.size() < count)
        positions.push_back(std::to_string(positions.size()) + ".50#" +
                            std::to_string(positions.size() * 7 % 997) + ".25");
    return positions;
}

/// What every reply that merges into the session can suffer.
const std::vector<Damage>& mergedDamages()
{
    // Built once and shared by the tests, so a test that adds damages of its own works on a copy.
    // Each entry spoils a single field, at the top level or in "local". The C++ type of a literal
    // is part of the damage: 0LL goes in as a long long and 5 as an int, so a changed suffix can
    // change what is being tested.
    static const std::vector<Damage> damages{
        {"a code of another kind", setting("code", 0LL)},
        {"gold as a text", settingLocal("gold", std::string("many"))},
        {"a record that is not a map", setting("local", 5)},
        {"a roster that is not a list", settingLocal("monster_info", std::string("roster"))},
        {"a roster slot of another kind", settingLocal("monster_info", DynamicList{0})},
        {"a monster of no kind",
         settingLocal("monster_info", DynamicList{libp::IntTupleRef<int, true>::create(3, 0)})},
        {"a mine list too short", settingLocal("mine_level", DynamicList{0})},
        {"skulls past counting", settingLocal("dead_pos", skulls(5000))},
        {"a league out of range", settingLocal("idx_league", 99)},
        {"a planet out of range", settingLocal("planet_level", -1)},
        {"no time", removing("time")},
        {"a token too short", setting("token", DynamicList{"", ""})},
        // Numbers of their kind that the game can neither show nor compute with.
        {"gold below nothing", settingLocal("gold", std::numeric_limits<int>::min())},
        {"rubies past any balance", settingLocal("ruby", std::numeric_limits<int>::max())},
        {"trophies below nothing", settingLocal("trophy", -999'999)},
        {"fuel below nothing", settingLocal("fuel", -1)},
        {"a tank past the largest", settingLocal("fuel_max", 1000)},
        {"starting items past any balance",
         settingLocal("starting_item", DynamicList{0, std::numeric_limits<int>::max(), 0, 0, 0})},
        {"a server time before the clock began", setting("time", -9'000'000'000'000'000'000LL)},
        {"a mine emptied before the clock began",
         settingLocal("mine_last", std::numeric_limits<long long>::min())},
        {"fuel recharged at the end of time",
         settingLocal("fuel_last", std::numeric_limits<long long>::max())},
        {"a mine upgrade that ends before the clock began",
         settingLocal("mine_upgrade",
                      DynamicList{MineKind::Capacity, 0LL, std::numeric_limits<long long>::min()})},
        {"deaths past any count",
         settingLocal("statistics", DynamicList{0, 0, std::numeric_limits<int>::max(), 0, 0})},
        {"a monster upgrade begun at the end of time",
         settingLocal("monster_upgrade", DynamicList{NoUpgrade, std::numeric_limits<long long>::max(), 0LL})},
    };
    return damages;
}

struct Call {
    std::string name;
    // A function and not a finished task, because the call is built anew for the honest send, for
    // the pick and for the damaged send. Arguments read from `user()` are therefore those of the
    // session at that moment.
    std::function<libp::AsyncTaskBuilder()> make;
    /// Damages of its answer, beyond those of `mergedDamages` for the calls that merge.
    std::vector<Damage> answerDamages;
    // False leaves `mergedDamages` out, so such a call needs at least one entry in
    // `answerDamages`, or nothing about it is tested.
    bool merges = true;
};

class DamagedReplies : public GameFixture {
protected:
    // Done before a test starts the game, so that the requests go through the relay from the first
    // one on.
    DamagedReplies() { serverRoute = relay.endpoint(); }

    static RemoteBind& remote() { return *RemoteBind::instance(); }

    // Read afresh at each call, and in binary mode so that the comparison is byte for byte. A file
    // that cannot be opened reads as empty text, so a missing file equals a missing file and
    // differs from one that the game has written since.
    std::string settingsFile() const
    {
        std::ifstream file(player.profile.path(AppConf::FileName), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    /// What a damaged reply must leave as it was.
    std::string state() const
    {
        // Joins the three into one text, so that a change in the user's record, in the token or in
        // the settings file makes the comparison fail.
        const Record& record = user().get_rawdata();
        return describe(record) + describe(remote().token().get_rawdata()) + settingsFile();
    }

    /// Picks a request of the same signal, category and extra, and so none that the game sends by itself.
    static ReplyRelay::Pick requestLike(const libp::AsyncTaskBuilder& call)
    {
        // Whatever else a request carries is left out of the comparison. A key that is missing is
        // described as an empty value, so a request without "extra" still matches another one
        // without it.
        const auto contentOf = [](const Record& request) {
            std::string content;
            for (const char* key : {"signal", "category", "extra"})
                content += describe(request.contains(key) ? request.get(key) : Dynamic());
            return content;
        };
        // The model is worked out now, when the pick is made, and not when a request comes by.
        return [contentOf,
                model = contentOf(call.argument.cast<Record>())](RemoteBindPayloadBaseRef<true> request) {
            return contentOf(request.get_rawdata()) == model;
        };
    }

    ReplyRelay relay{server.endpoint()};
};

TEST_F(DamagedReplies, ASignInWithADamagedRecordFailsAsARefusedOneAndLeavesTheProfileAlone)
{
    std::vector<Damage> damages = mergedDamages();
    // This damage and the next are added for the sign-in alone, which has to bring the whole
    // record. Later replies hold only what changed and can do without either. The roster lies
    // inside "local", out of reach of `removing`, which works on the top level.
    damages.push_back({"no roster", [](Dynamic& reply) {
                           Record local;
                           for (const auto& [key, value] : reply.cast<Record>().get<Record>("local")) {
                               if (key != "monster_info")
                                   local.insert_override(key, value);
                           }
                           recordOf(reply).insert_override("local", std::move(local));
                       }});
    damages.push_back({"no record", setting("local", nullptr)});
    const auto isHandshake = [](RemoteBindPayloadBaseRef<true> request) {
        return request.signal() == Signal::Handshake;
    };

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // New for each damage, so that a line logged for the one before cannot satisfy the check
        // below.
        const LogCapture log;
        std::string settingsWhenAsked;
        // The settings are read as the Handshake request goes by, not before the launch. What the
        // game writes while it starts is thus not held against the damaged reply.
        tamper = [&](RemoteBindPayloadBaseRef<false> request) {
            if (request.signal() == Signal::Handshake)
                settingsWhenAsked = settingsFile();
        };
        relay.damageNext(isHandshake, damage.change);
        launch(player);
        waitUntil([&] { return showsText(Refusal); }, "the refusal");

        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_TRUE(showsText("initLocalUser() #1"));
        EXPECT_TRUE(showsText(nameOf(RemoteBindResultCode::MalformedReply).make_str()));
        EXPECT_FALSE(hasEnded());
        EXPECT_FALSE(session().localuser_loaded());
        EXPECT_EQ(settingsFile(), settingsWhenAsked);
        EXPECT_THAT(log.lines(), Contains(HasSubstr("the reply to Handshake does not fit")));
        // The hook refers to this pass's local text, so it must not outlast the pass.
        tamper = nullptr;
    }

    snap("damaged-reply-at-the-start");
    // The next start, with an honest reply, goes on as ever.
    start(player);
    EXPECT_TRUE(session().localuser_loaded());
}

class DamagedAnswers : public DamagedReplies {
protected:
    DamagedAnswers()
    {
        // Has to come before `start()`, which already opens the first scene. With empty scenes the
        // tests exercise the calls and the merge without building a lobby.
        useEmptySceneFor({Route::Lobby, Route::Level, Route::Play});
        start();
    }

    /// Sends the call through the scene's queue as the game's own calls go, and tells whether it succeeded.
    /// The server has first made the call possible, as it always is for an honest reply.
    bool send(const Call& call)
    {
        // Undoes on the server what the send before did, such as a monster sold, an upgrade begun
        // or a mine emptied, so that the same call can be repeated for each damage. This edits the
        // server's account only; the session learns of it through replies.
        server.edit(player.id, [](server::User account) {
            account.gold(100'000'000);
            account.ruby(100'000);
            account.mine_level(DynamicList{0, 0, 0});
            account.mine_upgrade(UpgradeBaseRef<false>::create());
            account.monster_upgrade(UpgradeBaseRef<false>::create());
            account.monster_info(
                DynamicList{libp::IntTupleRef<int, true>::create(AppConst::ListMonsterOrder()[0], 0),
                            libp::IntTupleRef<int, true>::create(AppConst::ListMonsterOrder()[0], 0)});
            account.fuel(1);
            account.mine_last(libp::now() - libp::MillisPerHour);
            account.dead_pos(DynamicList{std::string("1.50#1.50")});
        });
        bool succeeded = false;
        // Success means that the callback runs at all, whatever result it gets, so a refused reply
        // must not reach it. The callback writes to a local variable, which is why `settle()`
        // comes before the return.
        scene().request(call.make(), [&succeeded](ServerResult) { succeeded = true; });
        settle();
        return succeeded;
    }
};

TEST_F(DamagedAnswers, EveryCallRefusesADamagedReplyAndKeepsTheSessionAsItWas)
{
    // Damages "ret", the call's own answer, which stands beside the "local" that is merged into
    // the session.
    const auto answer = [](Dynamic value) { return setting("ret", std::move(value)); };
    const std::vector<Call> calls{
        {"a heartbeat", [] { return remote().heartbeat(7); }, {}},
        {"a nickname",
         [] { return remote().upload(RemoteBindUploadCategory::Nickname, std::string("Eve")); },
         {}},
        {"the flags",
         [] { return remote().upload(RemoteBindUploadCategory::Flags, user().flags().get_rawdata()); },
         {}},
        {"the league",
         [] { return remote().download(RemoteBindDownloadCategory::LeagueList, user().login_last()); },
         {{"rows that are no list", answer(7)}}},
        {"the defence log",
         [] { return remote().download(RemoteBindDownloadCategory::DefenceLog); },
         {{"rows that are no list", answer(std::string("rows"))}}},
        {"an opponent",
         [] { return remote().invade(user().idx_match(), -1, false); },
         {{"an opponent that is no map", answer(DynamicList{})},
          {"an opponent whose maze is no text",
           [](Dynamic& reply) {
               // Starts from the honest opponent and spoils one field, so that the refusal falls
               // on the maze and not on an opponent that is incomplete. The stake below is damaged
               // in the same way.
               Record opponent = reply.cast<Record>().get<Record>("ret");
               opponent.insert_override("map", 12);
               recordOf(reply).insert_override("ret", std::move(opponent));
           }},
          {"a stake past any balance",
           [](Dynamic& reply) {
               Record opponent = reply.cast<Record>().get<Record>("ret");
               opponent.insert_override("gold_cansteal", std::numeric_limits<int>::max());
               recordOf(reply).insert_override("ret", std::move(opponent));
           }}}},
        {"a monster",
         [] { return remote().buy(Buy::MonsterNew, AppConst::ListMonsterOrder()[0]); },
         {{"a slot of another kind", answer(0LL)}, {"a slot past the roster", answer(1000)}}},
        {"a monster upgrade",
         [] { return remote().buy(Buy::MonsterUpgrade, 0); },
         {{"a verdict of another kind", answer(1)}}},
        {"a mine upgrade",
         [] { return remote().buy(Buy::MineUpgrade, MineKind::Capacity); },
         {{"a verdict of another kind", answer(std::string("yes"))}}},
        {"a starting item", [] { return remote().buy(Buy::StartingItem, StartingItem::Blade); }, {}},
        {"the achievements",
         [] {
             return remote().upload(RemoteBindUploadCategory::Achievements,
                                    user().achievements().get_rawdata());
         },
         {}},
        {"the login kind", [] { return remote().upload(RemoteBindUploadCategory::LoginKind, 1LL); }, {}},
        {"a fuel pack", [] { return remote().buy(Buy::FuelPack, 1); }, {}},
        {"the fuel of a play", [] { return remote().buy_consume_fuel(-1, Buy::PlayFuel); }, {}},
        {"a sale", [] { return remote().sell(RemoteBindSellCategory::Monster, 1); }, {}},
        {"the mine's gold", [] { return remote().take(Take::MineGold); }, {}},
        {"the skulls' gold", [] { return remote().take(Take::DeadStock); }, {}},
        {"a gift",
         [] { return remote().take(Take::AdReward, int{GiftKind::Gold}); },
         {{"a gift of another kind", answer(std::string("gold"))}}},
        {"a server check",
         [] { return remote().serchk(); },
         {{"a code of another kind", setting("code", 0LL)}},
         /*merges=*/false},
        {"a new id",
         [] { return remote().makeid(); },
         {{"an id of another kind", answer(7)},
          {"no id", answer(0LL)},
          {"a code of another kind", setting("code", 0LL)}},
         /*merges=*/false},
    };

    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        // A call that merges gets the shared damages after its own: the opponent has 3 and the
        // shared list 24, which makes 27 passes with two sends each. The server check, which does
        // not merge, has a single pass.
        std::vector<Damage> damages = call.answerDamages;
        if (call.merges)
            damages.insert(damages.end(), mergedDamages().begin(), mergedDamages().end());
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.name);
            // Which also brings the transaction counter that the damaged reply before kept back.
            ASSERT_TRUE(send(call)) << "the honest reply is taken";
            // Taken after the honest send, whose reply may itself change the session, and before
            // the damaged one, which must not.
            const std::string before = state();
            // The task made here serves only as the pattern for the pick; `send` builds the one
            // that goes out.
            relay.damageNext(requestLike(call.make()), damage.change);

            EXPECT_FALSE(send(call));
            EXPECT_TRUE(relay.hasDamaged());
            EXPECT_TRUE(showsText(Refusal));
            EXPECT_TRUE(showsText("MalformedReply"));
            EXPECT_EQ(state(), before);
            EXPECT_FALSE(hasEnded());
            // A refusal left open would satisfy the next pass's check for the text, even if that
            // pass showed none.
            while (dialogCount() > 0)
                scene().popDialog();
            settle();
        }
    }
}

TEST_F(DamagedReplies, TheLobbyOutlivesAPurchaseThatWouldHaveBrokenTheRoster)
{
    // The lobby is not in this list, so unlike in `DamagedAnswers` the real one is built and has a
    // roster to show.
    useEmptySceneFor({Route::Level, Route::Play});
    start();
    waitForScene(Route::Lobby);
    settle();
    while (dialogCount() > 0)
        scene().popDialog();
    // The signal is enough as a pick, since the purchase below is the only one that this test
    // sends.
    relay.damageNext([](RemoteBindPayloadBaseRef<true> request) { return request.signal() == Signal::Buy; },
                     settingLocal("monster_info", std::string("roster")));
    scene().request(remote().buy(Buy::StartingItem, StartingItem::Blade), [](ServerResult) {});
    settle();
    EXPECT_TRUE(showsText(Refusal));
    snap("damaged-reply-in-the-lobby");

    // Builds the lobby again from the session, which would run into the text in place of the
    // roster had the reply been merged.
    goTo(Route::Lobby);
    settle();
    EXPECT_EQ(route(), Route::Lobby);
    EXPECT_FALSE(hasEnded());
}

// A reply holds only what changed, so an upgrade's slot is held against the roster that it changes, and the
// roster against the upgrade that runs.
TEST_F(DamagedAnswers, AChangeThatBreaksTheSessionsRosterIsRefused)
{
    struct Case {
        std::string name;
        /// The slot of the upgrade that runs before the reply.
        int running;
        std::function<void(Record& local)> change;
    };
    // Takes the roster out of the reply, so that an upgrade can be held only against the one in
    // the session.
    const auto withoutRoster = [](Record& local) {
        Record kept;
        for (const auto& [field, value] : local) {
            if (field != "monster_info")
                kept.insert_override(field, value);
        }
        local = std::move(kept);
    };
    const std::vector<Case> cases{
        {"an upgrade past the roster that stays", NoUpgrade,
         [withoutRoster](Record& local) {
             withoutRoster(local);
             // Slot 7 lies past the session's roster, but the reply alone does not show that.
             local.insert_override("monster_upgrade", UpgradeBaseRef<true>::create(7, 0, 1));
         }},
        {"a roster that loses the slot being upgraded", 1,
         [](Record& local) { local.insert_override("monster_info", DynamicList{}); }},
    };
    const Call starting{
        "a starting item", [] { return remote().buy(Buy::StartingItem, StartingItem::Blade); }, {}};

    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.name);
        const LogCapture log;
        ASSERT_TRUE(send(starting));
        // Set in the session only, and after the honest send, so that its reply cannot overwrite
        // the upgrade. It comes before `before` is taken and so belongs to what must stay.
        user().monster_upgrade(UpgradeBaseRef<true>::create(damage.running, 0, 1));
        const std::string before = state();
        relay.damageNext(requestLike(starting.make()), [&damage](Dynamic& reply) {
            // There is no fallback here as in `settingLocal`, so the call used has to be one whose
            // honest reply brings a "local".
            Record local = recordOf(reply).get<Record>("local");
            damage.change(local);
            recordOf(reply).insert_override("local", std::move(local));
        });

        EXPECT_FALSE(send(starting));
        EXPECT_TRUE(relay.hasDamaged());
        EXPECT_TRUE(showsText(Refusal));
        EXPECT_TRUE(showsText("MalformedReply"));
        EXPECT_EQ(state(), before);
        // Both cases are logged under the upgrade, even the one in which the reply changed the
        // roster, because it is the upgrade's slot that no longer fits.
        EXPECT_THAT(log.lines(), Contains(HasSubstr("local.monster_upgrade")));
        EXPECT_FALSE(hasEnded());
        while (dialogCount() > 0)
            scene().popDialog();
        settle();
    }
}

} // namespace

/*
 * Checks how a scene sends calls to the server: they wait in a queue, run one after another, and
 * have their results merged into the user's records before their callbacks run. The tests break
 * this path by replacing a call's first answer, stopping or restarting the server, or emptying an
 * account, and then look at the callbacks, the popups and the input block. Later groups cover what
 * a scene does by the clock, such as the heartbeat and the fuel display, and the hand-over of an
 * invaded player to the play scene. Most tests share the notes in `events` and the recorded
 * `requests`, both of which start out empty.
 */
#include "builders/dialogs/UpperBar.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "records/remote/RemoteBindTokenBaseRef.h"
#include "scenes/base/EmptySceneFixture.h"
#include "services/remote/RemoteBind.h"
#include "support/LogCapture.h"

#include <limits>

using libp::MillisPerMinute;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Code = RemoteBindResultCode;
using Signal = RemoteBindSignal;
using Record = libp::DynamicMap<std::string>;

namespace {

class ServerQueue : public EmptySceneFixture {
protected:
    static RemoteBind& remote() { return *RemoteBind::instance(); }

    // Builds the call without sending it; it goes out once a scene has queued it and a frame has
    // passed.
    static libp::AsyncTaskBuilder rename(const std::string& name)
    {
        return remote().upload(RemoteBindUploadCategory::Nickname, name);
    }

    // A purchase that the server refuses with GoldNotEnough when the account holds no gold, which
    // the refusal tests rely on.
    static libp::AsyncTaskBuilder buyMonster() { return remote().buy(RemoteBindBuyCategory::MonsterNew, 0); }

    using Answer = std::function<Record(RemoteBindPayloadBaseRef<true> request)>;

    /// The call with its first send answered so, and the later ones by the server.
    static libp::AsyncTaskBuilder answeredFirstBy(libp::AsyncTaskBuilder call, const Answer& answer)
    {
        // `send` copies the old task before the assignment replaces it, so the later sends can
        // still use it. The counter is shared through a pointer, so copies of this task count
        // together: send 1 gets the made-up answer, and sends 2, 3 and so on go to the real task.
        call.task = [send = call.task, answer, sends = std::make_shared<int>()](
                        const libp::Dynamic& request, const libp::AsyncTaskReporter& reporter) {
            if (++*sends == 1)
                reporter.report(answer(RemoteBindPayloadBaseRef<true>(request.cast<Record>())));
            else
                send(request, reporter);
        };
        return call;
    }

    // Reports a network failure without using the request, so the server does not learn of this
    // send.
    static Record lost(RemoteBindPayloadBaseRef<true> /*request*/)
    {
        Record failure;
        ServerResult(failure).code(Code::NetworkUnreachable);
        return failure;
    }

    /// As a server answers that takes the request's counter for a stale one, and names the one it holds.
    static Record staleCounter(RemoteBindPayloadBaseRef<true> request)
    {
        Record refusal;
        ServerResult(refusal).code(Code::TransactionCounterError);
        // Names the counter that the request itself carried, so a client that takes it over
        // repeats the same number, which the server has not yet seen from this call.
        refusal.insert_override("ret", RemoteBindTokenBaseRef<true>(request.token()).ctr_tr());
        return refusal;
    }

    /// The call with its first send lost on the way.
    static libp::AsyncTaskBuilder losingFirstSend(libp::AsyncTaskBuilder call)
    {
        return answeredFirstBy(std::move(call), lost);
    }
};

TEST_F(ServerQueue, CallsRunInOrderAndAreMergedBeforeTheirCallbacks)
{
    const auto noteName = [&](ServerResult) { events.push_back(user().nickname()); };
    // "three" is queued from the callback of "one", when "two" is already waiting, so the order
    // must be one, two, three. Each callback reads the nickname from the user's record and not
    // from its result, which shows that the merge came first.
    scene().invokeRemoteBind(
        rename("one"),
        [&](ServerResult result) {
            noteName(result);
            scene().invokeRemoteBind(rename("three"), noteName, false);
        },
        false);
    scene().invokeRemoteBind(rename("two"), noteName, true);
    // Queueing alone sends nothing; the first request needs a frame.
    EXPECT_THAT(requests.signals(), IsEmpty());
    step();
    // Input is blocked one frame later, but a popup is not there yet. Of the three calls just
    // "two" passes true, and the popup count reaches 1 during the wait that follows.
    EXPECT_FALSE(scene().canAcceptInput());
    EXPECT_EQ(dialogCount(), 0);
    waitUntil([&] { return dialogCount() == 1; });

    settle();
    EXPECT_THAT(events, ElementsAre("one", "two", "three"));
    EXPECT_THAT(requests.signals(), SizeIs(3));
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(user().gold(), server.account(player.id).user().gold());
}

TEST_F(ServerQueue, ARerunHoldsItsOneBlockToTheEnd)
{
    remote().token().cast_mutable().ctr_tr(999);
    // A block of the test's own, so the call's block shows as the second. The count must be 2 on
    // each poll until "done" and 1 from then on: a rerun that took another block would give 3, and
    // one that let go between sends would give 1.
    scene().pushAnimationStack();
    scene().request(losingFirstSend(rename("Eve")), noting("done"));
    waitUntil([&] {
        EXPECT_EQ(scene().getAnimationStack(), events.empty() ? 2 : 1);
        return !events.empty();
    });
    EXPECT_THAT(requests.signals(), SizeIs(2));
    EXPECT_EQ(user().nickname(), "Eve");
    EXPECT_EQ(dialogCount(), 0);
}

// Each send of a modal call has its own wait popup, which its result closes; the input stays blocked
// between them.
TEST_F(ServerQueue, EverySendOfAModalCallHasAWaitPopupOfItsOwn)
{
    const std::vector<std::pair<std::string, Answer>> firstAnswers{{"Lost", lost}, {"Refused", staleCounter}};
    for (const auto& [name, firstAnswer] : firstAnswers) {
        SCOPED_TRACE(name);
        // A tag that marks a popup as counted. One that stays for many frames adds 1 to `popups`,
        // while a new popup comes without the tag and is counted again.
        constexpr int Seen = 77;
        int popups = 0;
        scene().request(answeredFirstBy(rename(name), firstAnswer), noting("done"));
        watch = [&] {
            if (dialogCount() > 0 && dialog().getTag() != Seen) {
                dialog().setTag(Seen);
                ++popups;
            }
            if (events.empty()) {
                EXPECT_FALSE(scene().canAcceptInput());
            }
        };
        waitUntil([&] { return !events.empty(); });
        // Cleared before the round ends, since the lambda refers to `popups`, which is gone in the
        // next round.
        watch = {};

        // One popup for the send with the made-up answer and one for the send that reached the
        // server.
        EXPECT_EQ(popups, 2);
        EXPECT_EQ(dialogCount(), 0);
        // Takes the notes out, because the next round's wait ends as soon as `events` is not
        // empty.
        EXPECT_THAT(takeEvents(), ElementsAre("done"));
    }
}

TEST_F(ServerQueue, ARestartOfTheServerGoesUnnoticed)
{
    scene().request(rename("one"), noting("one"));
    settle();
    // The second call meets a server that has started anew; its callback must still come, with no
    // text shown to the player.
    server.restart();
    scene().request(rename("two"), noting("two"));
    settle();
    EXPECT_THAT(events, ElementsAre("one", "two"));
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(ServerQueue, GivingUpDropsEveryCallAndLeavesAWayOut)
{
    server.stop();
    // As a scene does that means to lift its own block in the callback.
    scene().pushAnimationStack();
    scene().invokeRemoteBind(rename("one"), noting("one"), true);
    // Still queued when the first call gives up, so it is dropped with it and its callback does
    // not run either.
    scene().invokeRemoteBind(rename("two"), noting("two"), true);
    waitForText(localized("network_is_unreachable"));
    EXPECT_THAT(requests.signals(), SizeIs(2));
    EXPECT_THAT(events, IsEmpty());
    // The block that remains is the test's own, as the callback that would have lifted it was
    // dropped. The tap below must end the game in spite of it.
    EXPECT_EQ(scene().getAnimationStack(), 1);
    EXPECT_EQ(dialogCount(), 0);

    stepFor(2000);
    tapAt({10, 10});
    EXPECT_TRUE(hasEnded());
}

TEST_F(ServerQueue, DialogsOpenedAfterTheOverlayTakeItsTouchesUntilTheyClose)
{
    server.stop();
    scene().request(rename("lost"), noting("lost"));
    waitForText(localized("network_is_unreachable"));
    server.start();
    // Changes the account on the server, while the client goes on with the gold it knew before.
    server.edit(player.id, [](server::User record) { record.gold(0); });
    // As the lobby's notice of a finished upgrade does, which opens over anything; its claim is refused.
    scene().pushAlertDialog("upgrade complete");
    scene().request(buyMonster(), noting("bought"));
    // The wait popup counts as a dialog too, so a count of 2 could be the alert and that popup. An
    // empty queue makes sure that the second one is the refusal.
    waitUntil([&] { return dialogCount() == 2 && !scene().hasQueuedCalls(); });
    EXPECT_TRUE(showsText("GoldNotEnough"));

    stepFor(2000);
    tapAt({10, 10});
    EXPECT_FALSE(hasEnded());
    // Closes the refusal and then the alert, giving each closing tween its full time before the
    // next tap.
    for (int open = 2; open > 0; --open) {
        tap(DialogId::Close);
        stepFor(AniParam::DialogMs);
    }
    EXPECT_EQ(dialogCount(), 0);
    tapAt({10, 10});
    EXPECT_TRUE(hasEnded());
    // The lost call stays dropped although the server is back, and the refused purchase does not
    // count as bought.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ServerQueue, RefusalsAreExplainedOrLogged)
{
    const LogCapture log;
    server.edit(player.id, [](server::User record) { record.gold(0); });
    // Read from the client after the edit on the server; the last line compares with it to show
    // that three refusals merged nothing.
    const int goldBefore = user().gold();
    scene().pushConfirmDialog("buy?", [&] {
        // The same refusal is met in three ways: a listed one is shown as a localized text, a
        // quiet request writes it to the log alone, and a plain request shows the raw code. This
        // first request also starts from inside another dialog's answer.
        scene().request(buyMonster(), noting("bought"), {Refusal::NoRubies, Refusal::NoGold});
    });
    tap(DialogId::Yes);
    settle();
    EXPECT_THAT(texts(), ElementsAre(localized("you_need_more_gems")));
    tap(DialogId::Close);

    scene().requestQuietly(buyMonster(), noting("bought"));
    settle();
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(log.lines(), Contains("An error occured:\n  GoldNotEnough"));

    scene().request(buyMonster(), noting("bought"));
    settle();
    EXPECT_THAT(texts(), ElementsAre("An error occured:\n  GoldNotEnough"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(user().gold(), goldBefore);
}

TEST_F(ServerQueue, TheWaitPopupClosesEvenUnderALaterDialog)
{
    // The empty callback is allowed; the popup has to close without one.
    scene().request(rename("one"), {});
    waitUntil([&] { return dialogCount() == 1; });
    scene().pushAlertDialog("meanwhile");
    settle();
    // The popup went away from beneath the alert, so a single Close then empties the stack.
    EXPECT_THAT(texts(), ElementsAre("meanwhile"));
    tap(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
}

using Timers = EmptySceneFixture;

TEST_F(Timers, ALateHeartbeatIsSentButATooLateOneRestarts)
{
    scene().initHeartbeat();
    // `heartbeat_last` holds the time when the next heartbeat is due, not a past one. This stops 1
    // ms short of it.
    stepAfter(session().heartbeat_last() - libp::now() - 1);
    EXPECT_FALSE(scene().hasQueuedCalls());
    // -1 + 90,001 puts the clock 90,000 ms past the due time, the latest at which the heartbeat is
    // still sent. The new due time counts from now, not from the missed one.
    stepAfter(90'001);
    EXPECT_EQ(session().heartbeat_last(), libp::now() + BaseSceneEx::HeartbeatPeriodMs);
    skip(10 * MillisPerMinute);
    // The late heartbeat and two more within the ten minutes.
    EXPECT_THAT(requests.of(Signal::Heartbeat), SizeIs(3));

    // Now 90,001 ms past the due time, a single millisecond over the limit: the game goes through
    // the start-up again with one handshake and sends no heartbeat.
    stayAway(session().heartbeat_last() - libp::now() + 90'001);
    waitForScene(Route::Startup);
    waitForScene(Route::Lobby);
    EXPECT_THAT(requests.of(Signal::Heartbeat), SizeIs(3));
    EXPECT_THAT(requests.of(Signal::Handshake), SizeIs(1));
}

TEST_F(Timers, TheLoginBlockIsReportedAtOnceAndThenByThePeriod)
{
    const auto reports = [&] { return requests.of(RemoteBindUploadCategory::LoginBlocker); };
    scene().initLoginBlocker(42);
    step(2);
    ASSERT_THAT(reports(), SizeIs(1));
    EXPECT_EQ(reports()[0].cast<long long>(), 42);
    skip(5 * MillisPerMinute);
    session().connection_timeout(true);
    skip(5 * MillisPerMinute);
    // The report made at once and one more in ten minutes, the second half of which passes with
    // the connection marked as timed out.
    EXPECT_THAT(reports(), SizeIs(2));
}

TEST_F(Timers, TheUpperBarShowsHugeCountsAndEveryStateOfTheFuel)
{
    Panel* bar = scene().addChild(NodeBuilder::createBasicMenu());
    scene().addMarkedNode(BaseSceneEx::UpperBarId, bar);
    user().gold(std::numeric_limits<int>::max());
    user().ruby(12);
    user().fuel(0);
    // The extra 500 ms keep the remaining time away from the edge between two seconds, so a few
    // milliseconds of frame time do not change the 19:59.
    user().fuel_last(session().time_estimated() - 10 * MillisPerMinute - 500);
    scene().refreshUpperBar();
    scene().initFuelUpdator(bar);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"2147483647", "12"}));
    EXPECT_TRUE(showsText("19:59")) << testing::PrintToString(texts());

    // Time for two charges takes the fuel from 0 to 2. Time for twenty more stops at 7 instead of
    // reaching 22.
    stepAfter(AppConst::TimeFuelCharged(2));
    EXPECT_THAT(texts(), Contains("2"));
    stepAfter(AppConst::TimeFuelCharged(20));
    EXPECT_THAT(texts(), Contains("7"));
    // While this expiry lies ahead, the count is not shown. `Contains` compares whole texts, so
    // the 7 at the end of the gold does not match.
    user().ufuel_expire(session().time_estimated() + MillisPerMinute);
    step();
    EXPECT_THAT(texts(), testing::Not(Contains("7")));
}

using Invasion = EmptySceneFixture;

TEST_F(Invasion, APlayerWhoHasClosedTheGameIsHandedToThePlayScene)
{
    server.edit(player.id, [](server::User ada) { ada.planet_level(5); });
    // Signs in a second player, so the first one's game is closed when the invasion looks for an
    // opponent. `user()` is Grace from here on.
    start(addPlayer("Grace"));
    // Values left over from before the invasion: the category must survive it, while the login
    // block and the replay must be reset.
    payload().category(3);
    session().loginblock_last(libp::now());
    session().replay().push({});
    scene().beginInvadeTransaction(user().idx_match(), BaseSceneEx::NoReplay, false);
    waitForScene(Route::Play);

    EXPECT_EQ(payload().playmode(), PlayMode::Invade);
    EXPECT_EQ(payload().entry(), PlayScreen::Entry);
    EXPECT_EQ(payload().life(), NavigatePayload::NewPlay);
    EXPECT_EQ(payload().nickname(), "Ada");
    EXPECT_EQ(payload().idx_user(), player.id);
    EXPECT_THAT(payload().map().make_str(), HasSubstr("<Path"));
    EXPECT_EQ(payload().category(), 3);
    EXPECT_EQ(payload().index(), 5);
    // A key written for the first time goes after those of earlier scenes, in the order of the hand-over.
    std::vector<std::string> keys;
    // The order is part of the check: "category" was written above, before the scene changed, so
    // it stays in front.
    for (const auto& [key, value] : payload())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("category", "lastscene", "playmode", "entry", "life", "index", "map",
                                  "gold_cansteal", "monster_info", "monster_upgrade", "nickname", "idx_user",
                                  "idx_league", "trophy", "revenge_mode"));
    EXPECT_EQ(session().loginblock_last(), 0);
    EXPECT_EQ(session().replay().count(), 0);
    EXPECT_EQ(session().replay().monster_info().size(), 2);
}

TEST_F(Invasion, ARefusalOrABadRecordChangesNothing)
{
    scene().beginInvadeTransaction(1, /*replay=*/1, true);
    settle();
    EXPECT_THAT(texts(), ElementsAre(localized("no_opponents")));
    EXPECT_TRUE(payload().empty());

    Record opponent;
    // Fetches a real opponent without the hand-over, and copies the record, because the result is
    // at hand just inside the callback.
    scene().request(RemoteBind::instance()->invade(user().idx_match(), BaseSceneEx::NoReplay, false),
                    [&](ServerResult result) { opponent = result.ret().cast<Record>(); });
    settle();
    for (const char* key : {"trophy", "monster_upgrade", "map"}) {
        // A fresh copy for each key, so exactly one field has the wrong type. The payload must
        // stay empty each time, so nothing may be written before the whole record has been
        // checked.
        Record damaged = opponent;
        damaged.insert_override(key, libp::shared_buf());
        EXPECT_FALSE(payload().takeOpponent(damaged)) << key;
    }
    EXPECT_TRUE(payload().empty());
    // The undamaged record is accepted, so the refusals above were due to the damaged fields.
    EXPECT_TRUE(payload().takeOpponent(opponent));
}

} // namespace

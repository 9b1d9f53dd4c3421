/*
 * Drives the remote calls from end to end against two peers on loopback that answer as each test
 * tells them. A test runs a call as a task in the scene, takes the request from a peer, sends a
 * reply, waits until nothing is in flight and steps a frame, in which the callback notes the
 * result. Timeouts follow the fixture's clock and need no real waiting; real time merely bounds
 * the waits. The peers' queues are filled from the message layer's callback, so a mutex guards
 * them.
 */
#include "services/remote/RemoteBind.h"

#include "foundation/log_sink.h"
#include "net/NetContract.h"
#include "services/tasks/DependentAsyncTask.h"
#include "support/ErrorMatchers.h"
#include "support/PackageFixture.h"
#include "support/describe.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

using libp::Dynamic;
using libp::DynamicList;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Record = libp::DynamicMap<std::string>;
using Code = RemoteBindResultCode;
using Fields = std::initializer_list<shell::Field>;

/// Real time, which passes only when a test is about to fail.
constexpr long long PatienceMs = 60'000;

// The key is what pairs a reply with its request.
long long keyOf(const Dynamic& request)
{
    return request.cast<Record>().get<long long>("msgkey");
}

/// The far end of the message layer on loopback, which answers as a test tells it to.
class Peer {
public:
    const libp::IPEndPoint& endpoint() const { return contract->local_endpoint(); }

    // Hands out the requests in the order in which they came and blocks while there are none. If
    // none comes in time it throws, which ends the test instead of leaving it hanging.
    Dynamic nextRequest()
    {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, std::chrono::milliseconds(PatienceMs),
                              [this] { return !requests.empty(); }))
            throw std::runtime_error("no request came");
        Dynamic request = std::move(requests.front());
        requests.pop_front();
        return request;
    }

    // The message goes to whoever sent the latest request, so at least one must have arrived
    // before.
    void send(Dynamic message)
    {
        const std::scoped_lock lock(mutex);
        contract->send(client, std::move(message));
    }

    // Copies the key from the given request, which need not have come to this peer: a test can
    // answer in the other server's place or send the same reply twice.
    void reply(const Dynamic& request, Fields fields)
    {
        Dynamic message = shell::makePayload(fields);
        message.cast<Record>().insert("msgkey", keyOf(request));
        send(std::move(message));
    }

private:
    void receive(NetContractResponse& response)
    {
        const std::scoped_lock lock(mutex);
        // Renewed with each message, so a client that connects again from another port gets its
        // replies.
        client = response.sender;
        requests.push_back(std::move(response.payload));
        arrived.notify_one();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Dynamic> requests;
    libp::IPEndPoint client;
    // Declared last because its callback uses the members above: they must exist before a message
    // can arrive and outlive the contract. Port 0 lets the system choose a free port, so both
    // peers can run side by side, and endpoint() tells which one it was.
    libp::counted_ptr<NetContract> contract = NetContract::create({
        .bind_addr = {libp::IPEndPoint::Loopback, 0},
        .message_callback = [this](NetContractResponse response) { receive(response); },
    });
};

/// Holds every free file descriptor while it lives, so that no socket can be opened.
class NoFreeDescriptors {
public:
    NoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &limit);
        rlimit lowered = limit;
        // Lowering the soft limit to at most 1024 keeps the loop below short on systems that allow
        // very many descriptors.
        lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
        setrlimit(RLIMIT_NOFILE, &lowered);
        // Each dup takes one more free descriptor, until the limit makes it return -1.
        for (int fd = dup(STDIN_FILENO); fd >= 0; fd = dup(STDIN_FILENO))
            held.push_back(fd);
    }
    // A copy would close the same descriptors a second time.
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;
    ~NoFreeDescriptors()
    {
        for (const int fd : held)
            close(fd);
        setrlimit(RLIMIT_NOFILE, &limit);
    }

private:
    rlimit limit{};
    std::vector<int> held;
};

class ServerCalls : public PackageFixture {
protected:
    // In these tests makeid, buy and handshake reach the first server, serchk and handshake1 the
    // second.
    ServerCalls() { remote.setEndpoints(server.endpoint(), secondServer.endpoint()); }

    /// Sends the request with a frame that takes no time. Its result's "ret", or else its code, is noted.
    void run(libp::AsyncTaskBuilder call)
    {
        // The builder came by value, so setting the callback leaves the caller's copy as it was,
        // and a test may run that copy again.
        call.callback = [this](const Dynamic& result) {
            lastResult = result;
            const auto& record = result.cast<Record>();
            results.push_back(describe(record.get(record.contains("ret") ? "ret" : "code")));
        };
        scene().addChild(DependentAsyncTask::create(call));
        stepAfter(0);
    }

    // The replies arrive outside the frame, and the callbacks run in the step after the wait. A
    // failed assertion leaves this helper but not the test that called it.
    void awaitResults()
    {
        ASSERT_TRUE(remote.awaitReplies(PatienceMs));
        stepAfter(0);
    }

    /// The request's fields apart from its key and its token.
    static std::string contentOf(const libp::AsyncTaskBuilder& call)
    {
        // The key differs from call to call, and the token is checked by itself, so both are left
        // out of the comparison.
        Record content;
        for (const auto& [key, value] : call.argument.cast<Record>()) {
            if (key != "msgkey" && key != "token")
                content.insert_override(key, value);
        }
        return describe(std::move(content));
    }

    std::string token() const { return describe(remote.token().get_rawdata()); }
    // Takes in a token as a reply would bring it.
    void merge(const DynamicList& replyToken) { remote.token(RemoteBindTokenBaseRef<true>(replyToken)); }

    RemoteBind& remote = *RemoteBind::instance();
    Peer server;
    Peer secondServer;
    std::vector<std::string> results;
    Dynamic lastResult;
};

TEST_F(ServerCalls, EachOperationBuildsItsRequest)
{
    using Buy = RemoteBindBuyCategory;
    const auto map = libp::shared_buf::create_from_string("<map/>");
    const std::pair<libp::AsyncTaskBuilder, std::string> cases[] = {
        {remote.makeid(), "signal=[i4:1]"},
        {remote.deleteid(7), "extra=[i8:7] signal=[i4:2]"},
        {remote.serchk(), "signal=[i4:3]"},
        {remote.handshake("me", "android", 20), "extra=[i4:20] signal=[i4:0]"},
        {remote.invade(7, -1, true), "extra=[list:[i8:7][i8:-1][bool:true]] signal=[i4:100]"},
        {remote.upload(RemoteBindUploadCategory::Nickname, "me"),
         "category=[i4:5] extra=[as:me] signal=[i4:101]"},
        {remote.download(RemoteBindDownloadCategory::DefenceLog),
         "category=[i4:2] extra=[void:] signal=[i4:102]"},
        {remote.buy(Buy::StartingItem, 3), "category=[i4:120] extra=[i4:3] signal=[i4:103]"},
        {remote.buy_planet(map), "category=[i4:130] extra=" + describe(map) + " signal=[i4:103]"},
        {remote.buy_consume_fuel(7, Buy::InvadeFuel), "category=[i4:203] extra=[i8:7] signal=[i4:103]"},
        {remote.sell(RemoteBindSellCategory::Monster, 2), "category=[i4:150] extra=[i4:2] signal=[i4:104]"},
        {remote.take(RemoteBindTakeCategory::MineGold), "category=[i4:1] extra=[void:] signal=[i4:105]"},
        {remote.heartbeat(9), "extra=[i8:9] signal=[i4:106]"},
    };
    for (const auto& [call, expected] : cases) {
        EXPECT_EQ(contentOf(call), expected);
        // The call that makes an id is the one without a token; it is recognised here by its
        // expected content.
        EXPECT_EQ(call.argument.cast<Record>().contains("token"), expected != "signal=[i4:1]") << expected;
    }
    // None of the calls was run, so building a request is enough to make it the last one.
    EXPECT_EQ(remote.last_request(), RemoteBindSignal::Heartbeat);
}

TEST_F(ServerCalls, TheTokenFollowsHandshakesAndReplies)
{
    // There is no token to merge into before the first handshake.
    EXPECT_ERROR(merge({"", "", 1LL, 1, 1}), "DynamicList::set() out of range.");
    remote.handshake("me", "android", 20);

    // The handshake leaves the three numbers at -1. This reply fills them with 7, 2 and 3, and the
    // next one changes only the last, to 4; its 8 and 9 are ignored. The names in a reply never
    // replace those of the handshake, and an empty list changes nothing.
    merge({"other", "you", 7LL, 2, 3});
    merge({"", "", 8LL, 9, 4});
    merge({});
    const libp::AsyncTaskBuilder call = remote.heartbeat(0);
    remote.handshake1("again", "android", 20);

    // The request was built before the second handshake and still shows the first name, so it
    // carries a token of its own rather than a view of the current one.
    EXPECT_EQ(describe(call.argument.cast<Record>().get("token")),
              "[list:[as:android][as:me][i8:7][i4:2][i4:4]]");
    EXPECT_EQ(token(), "[list:[as:android][as:again][i8:-1][i4:-1][i4:-1]]");
}

TEST_F(ServerCalls, RequestsOfOneMillisecondEachGetTheirOwnReplyOnce)
{
    std::vector<long long> observed;
    remote.setObserver([&](RemoteBindPayloadBaseRef<true> request) { observed.push_back(request.msgkey()); });
    // The clock stands still between the two calls, so their keys would be equal if they came from
    // the time alone. The second is counted up by one.
    run(remote.makeid());
    run(remote.makeid());
    const Dynamic first = server.nextRequest();
    const Dynamic second = server.nextRequest();
    EXPECT_TRUE(remote.hasRequestsInFlight());

    // The answers come in reverse order and the second request gets two. The extra one, with 3,
    // finds nothing waiting and must not show up in the results.
    server.reply(second, {{"code", Code::Okay}, {"ret", 2LL}});
    server.reply(second, {{"code", Code::Okay}, {"ret", 3LL}});
    server.reply(first, {{"code", Code::Okay}, {"ret", 1LL}});
    awaitResults();

    // Both replies are in before the frame is stepped, so the results follow the order of the
    // tasks and not that of the replies.
    EXPECT_THAT(results, ElementsAre("[i8:1]", "[i8:2]"));
    EXPECT_THAT(observed, ElementsAre(keyOf(first), keyOf(first) + 1));
    EXPECT_FALSE(remote.hasRequestsInFlight());
}

TEST_F(ServerCalls, ARequestRunTwiceAtOnceCompletesTwice)
{
    const libp::AsyncTaskBuilder call = remote.makeid();
    run(call);
    // Both runs share one builder and so one key, and the single reply below has to complete them
    // both.
    run(call);

    server.reply(server.nextRequest(), {{"code", Code::Okay}, {"ret", 1LL}});
    awaitResults();

    EXPECT_THAT(results, ElementsAre("[i8:1]", "[i8:1]"));
}

// The sanitizers test memory through a pipe, which a process without free descriptors cannot open, so this
// one runs in the plain builds alone.
#ifndef __SANITIZE_ADDRESS__
TEST_F(ServerCalls, AMessageLayerThatCannotBeMadeLeavesNoRequestWaiting)
{
    // Built while descriptors are still free, so that the failure below comes from sending alone.
    const libp::AsyncTaskBuilder call = remote.makeid();
    {
        const NoFreeDescriptors exhausted;
        // The task is called directly and not through the scene, so its error reaches this check.
        EXPECT_ERROR(call.task(call.argument, libp::AsyncTaskReporter([](const Dynamic&) {})),
                     "UdpSocket::init() failed to create socket.");
        // A request noted before the failure must be taken back, or a later wait for replies would
        // never see the end of it.
        EXPECT_FALSE(remote.hasRequestsInFlight());
    }
    run(call);
    server.reply(server.nextRequest(), {{"code", Code::Okay}, {"ret", 1LL}});
    awaitResults();

    EXPECT_THAT(results, ElementsAre("[i8:1]"));
}
#endif

TEST_F(ServerCalls, TheTimeOutCountsFromTheSendAndALateReplyIsIgnored)
{
    const libp::AsyncTaskBuilder call = remote.makeid();
    // The call is four seconds old when it is sent. Counted from its making, it would time out
    // four seconds too early, and the check at exactly the limit would find a result.
    clock.advance(4000);
    run(call);
    const Dynamic late = server.nextRequest();

    // At exactly the limit the request still waits; one millisecond more ends it with code 10.
    stepAfter(RemoteBind::TimeoutMs);
    EXPECT_THAT(results, IsEmpty());
    stepAfter(1);
    EXPECT_EQ(describe(lastResult), "code=[i4:10] errorinfo=" + describe("(null)"));

    run(remote.makeid());
    // The key of the late reply is no longer waiting, so its 1 is dropped and the next request
    // gets its own 2.
    server.reply(late, {{"code", Code::Okay}, {"ret", 1LL}});
    server.reply(server.nextRequest(), {{"code", Code::Okay}, {"ret", 2LL}});
    awaitResults();
    EXPECT_THAT(results, ElementsAre("[i4:10]", "[i8:2]"));
}

TEST_F(ServerCalls, TheWatchdogTimesOutByItselfAlsoAfterTheDateWasSetBack)
{
    remote.init();
    const long long earlierKey = keyOf(remote.makeid().argument);
    // The date goes back by one hour, 3,600,000 milliseconds. A key taken from the date alone
    // would now be smaller than the earlier one and could meet it again.
    clock.setWallTime(libp::now() - 3'600'000);
    run(remote.makeid());
    EXPECT_GT(keyOf(server.nextRequest()), earlierKey);

    // No frame is stepped between the advance and the wait, so the request has to be ended by the
    // watchdog and not by its task.
    clock.advance(RemoteBind::TimeoutMs + 1);
    awaitResults();

    EXPECT_THAT(results, ElementsAre("[i4:10]"));
}

TEST_F(ServerCalls, OnlyTheServerThatWasAskedCanAnswer)
{
    run(remote.makeid());
    run(remote.serchk());
    const Dynamic request = server.nextRequest();
    const Dynamic check = secondServer.nextRequest();

    // The check's result shows that the forgery sent before it has been dealt with.
    secondServer.reply(request, {{"code", Code::Okay}, {"ret", 666LL}});
    secondServer.reply(check, {{"code", Code::Okay}});
    const long long giveUp = libp::system_monotonic_now() + PatienceMs;
    // The usual wait does not serve here, because the first request is still open. Frames are
    // stepped until the check's result appears, or until real time runs out.
    while (results.empty() && libp::system_monotonic_now() < giveUp)
        stepAfter(0);
    server.reply(request, {{"code", Code::Okay}, {"ret", 1LL}});
    awaitResults();

    // The check's reply has no ret, so its code 0 is noted. The 666 from the wrong server never
    // appears, and the request stays open for the right one.
    EXPECT_THAT(results, ElementsAre("[i4:0]", "[i8:1]"));
}

TEST_F(ServerCalls, RepliesThatLackWhatTheGameReadsFailTheirRequest)
{
    const shell::Field okay{"code", Code::Okay};
    const shell::Field ret{"ret", 1};
    const shell::Field local{"local", nullptr};
    const shell::Field time{"time", 5LL};
    const shell::Field token{"token", DynamicList{"", "", 7LL, 1, 2}};
    // The first ten each drop one field from a reply that fits or give it the wrong type or
    // length, such as a long long where an int is read. The last two are refusals: one comes
    // without the fields this code needs, the other has an errorinfo that is no text.
    const std::initializer_list<Fields> malformed{
        {ret, local, time, token},
        {{"code", 0LL}, ret, local, time, token},
        {okay, local, time, token},
        {okay, {"ret", 1LL}, local, time, token},
        {okay, ret, time, token},
        {okay, ret, {"local", 3}, time, token},
        {okay, ret, local, token},
        {okay, ret, local, time},
        {okay, ret, local, time, {"token", DynamicList{"", "", 7LL}}},
        {okay, ret, local, time, {"token", DynamicList{"", "", 7, 1, 2}}},
        {{"code", Code::TransactionCounterError}},
        {{"code", Code::GoldNotEnough}, {"errorinfo", 3}},
    };
    for (const Fields fields : malformed) {
        run(remote.buy(RemoteBindBuyCategory::MonsterNew, 0));
        server.reply(server.nextRequest(), fields);
    }
    run(remote.buy(RemoteBindBuyCategory::MonsterNew, 0));
    const Dynamic request = server.nextRequest();
    // Neither can be matched to a request.
    server.send("not a map");
    server.send(shell::makePayload({okay, ret, local, time, token}));
    // The request survived both stray messages and still takes its proper reply.
    server.reply(request, {okay, {"ret", 42}, local, time, token});
    awaitResults();

    // Each unfit reply ends its request at once with a code of its own, so nothing here has to
    // time out.
    std::vector<std::string> expected(malformed.size(), describe(Code::MalformedReply));
    expected.push_back("[i4:42]");
    EXPECT_EQ(results, expected);
}

TEST_F(ServerCalls, NoCallWaitsWhileAReplyThatDoesNotFitIsLogged)
{
    // The log may write to a slow device: the engine's thread must still be able to send meanwhile.
    std::promise<void> counted;
    std::thread counter;
    bool countedWhileLogging = false;
    // If the reply were logged under the lock that requestsInFlight() takes, the counting thread
    // would be stuck and the wait would run out after five seconds with false. Waiting with a
    // limit turns a deadlock into a failed check.
    const libp::log_sink previous = libp::set_log_sink([&](std::string_view line) {
        // The thread is started for the first matching line alone: the promise can be fulfilled
        // just once, and assigning to a running thread would end the program.
        if (line.find("does not fit") == std::string_view::npos || counter.joinable())
            return;
        counter = std::thread([&] {
            remote.requestsInFlight();
            counted.set_value();
        });
        countedWhileLogging =
            counted.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    run(remote.makeid());
    // A ret of 0 has the right type but does not fit as a new id; the 1 used in other tests does.
    server.reply(server.nextRequest(), {{"code", Code::Okay}, {"ret", 0LL}});
    awaitResults();
    // The sink refers to locals of this test, so the earlier one must be back before they go. The
    // thread is joined after that, since destroying it unjoined would end the program.
    libp::set_log_sink(previous);
    counter.join();

    EXPECT_TRUE(countedWhileLogging);
    EXPECT_THAT(results, ElementsAre(describe(Code::MalformedReply)));
}

TEST_F(ServerCalls, AHandshakeNeedsTheUsersRecordButARefusalOnlyItsCode)
{
    // Here a null local fails the reply, while a purchase accepts it. The empty token is no fault,
    // as merging one changes nothing.
    run(remote.handshake1("me", "android", 20));
    secondServer.reply(secondServer.nextRequest(),
                       {{"code", Code::Okay}, {"local", nullptr}, {"time", 5LL}, {"token", DynamicList()}});
    run(remote.handshake1("me", "android", 20));
    secondServer.reply(secondServer.nextRequest(), {{"code", Code::VersionIsNotCompatible}});
    awaitResults();

    EXPECT_THAT(results, ElementsAre(describe(Code::MalformedReply), "[i4:22]"));
    // The refusal brought no errorinfo, yet reading it yields a text.
    EXPECT_EQ(RemoteBindResultBaseRef<true>(lastResult.cast<Record>()).errorinfo(), "(null)");
}

TEST_F(ServerCalls, AResetFailsWhatIsInFlightAndTheNextCallConnectsAnew)
{
    remote.init();
    run(remote.handshake("me", "android", 20));
    // Waits until the handshake has really been sent, and takes it out of the queue so that the
    // next request read is the new one.
    server.nextRequest();

    remote.reset();
    EXPECT_TRUE(remote.token().is_empty());
    // Set again after the reset and before the next call. The second address may stay empty
    // because makeid asks the first server.
    remote.setEndpoints(server.endpoint(), {});
    remote.init();
    run(remote.makeid());
    server.reply(server.nextRequest(), {{"code", Code::Okay}, {"ret", 1LL}});
    awaitResults();

    // The reset ends the open handshake with code 10, the same code as a timeout, so its task does
    // not wait for a reply that cannot come.
    EXPECT_THAT(results, ElementsAre("[i4:10]", "[i8:1]"));
}

} // namespace

/*
 * Builds the requests to the game server and sends them. An operation fills in a record with its
 * signal, login token and arguments, and makeFor() adds a unique key and wraps it in a task;
 * nothing is sent until that task runs. Then send() opens the connection if necessary, registers
 * the request in the table of pending ones and passes it to the network. Replies come back through
 * the connection's callback straight into that table, which reports them. The login token is
 * shared by the requests: a handshake replaces it, and token() updates it from replies.
 */
#include "services/remote/RemoteBind.h"

#include "foundation/time/Clock.h"
#include "net/NetContract.h"
#include "services/remote/PendingRequests.h"

#include <algorithm>

using libp::AsyncTaskBuilder;
using libp::Dynamic;

namespace {

using Signal = RemoteBindSignal;
using RequestWriter = RemoteBindPayloadBaseRef<false>;

} // namespace

RemoteBind* RemoteBind::instance()
{
    static RemoteBind bind;
    return &bind;
}

RemoteBind::RemoteBind() : pending(std::make_unique<PendingRequests>()) {}

// Defined here, where PendingRequests is a complete type, as the unique_ptr needs for deleting it.
RemoteBind::~RemoteBind() = default;

void RemoteBind::setEndpoints(const libp::IPEndPoint& main, const libp::IPEndPoint& second)
{
    mainServer = main;
    secondServer = second;
}

void RemoteBind::init()
{
    pending->startWatchdog();
}

void RemoteBind::reset()
{
    // The connection goes first, so that no more replies come in, then the watchdog; what still
    // waits is failed by this thread alone. Afterwards init() has to be called again for
    // time-outs, while the connection reopens with the next request.
    contract.reset();
    pending->stopWatchdog();
    pending->abandonAll();
    loginToken.clear();
    lastRequest = Signal::Handshake;
    setEndpoints({}, {});
    observer = nullptr;
}

// Building requests

RemoteBind::Request RemoteBind::newRequest(Signal signal) const
{
    Request request;
    RequestWriter(request).signal(signal);
    // MakeId is the only signal that goes out without a token. The others carry whatever the login
    // holds, even if that is still empty.
    if (signal != Signal::MakeId)
        RequestWriter(request).token(loginToken);
    return request;
}

RemoteBind::Request RemoteBind::newRequest(Signal signal, Dynamic extra) const
{
    Request request = newRequest(signal);
    RequestWriter(request).extra(std::move(extra));
    return request;
}

template <typename Category>
AsyncTaskBuilder RemoteBind::makeInCategory(Signal signal, Category category, Dynamic extra)
{
    Request request = newRequest(signal, std::move(extra));
    RequestWriter(request).category(static_cast<int>(category));
    return make(std::move(request));
}

RemoteBind::Request RemoteBind::beginLogin(const std::string& native_id, libp::constant_string<char> platform,
                                           int version)
{
    // Only the platform and the native id are filled in here. The user's index and the counters
    // follow when token() is given the handshake's reply.
    loginToken = RemoteBindTokenBaseRef<false>::create();
    const RemoteBindTokenBaseRef<false> login(loginToken);
    login.platform(platform.make_str());
    login.native_id(native_id);
    return newRequest(Signal::Handshake, version);
}

AsyncTaskBuilder RemoteBind::makeid()
{
    return make(newRequest(Signal::MakeId));
}

AsyncTaskBuilder RemoteBind::deleteid(long long idx_user)
{
    return make(newRequest(Signal::DeleteID, idx_user));
}

AsyncTaskBuilder RemoteBind::serchk()
{
    return make1(newRequest(Signal::ServerChk));
}

AsyncTaskBuilder RemoteBind::handshake(const std::string& native_id, libp::constant_string<char> platform,
                                       int version)
{
    return make(beginLogin(native_id, platform, version));
}

AsyncTaskBuilder RemoteBind::handshake1(const std::string& native_id, libp::constant_string<char> platform,
                                        int version)
{
    return make1(beginLogin(native_id, platform, version));
}

AsyncTaskBuilder RemoteBind::heartbeat(long long value)
{
    return make(newRequest(Signal::Heartbeat, value));
}

AsyncTaskBuilder RemoteBind::invade(long long target, long long replay, bool skip)
{
    // The values have no names in the list, so their order is what tells them apart.
    return make(newRequest(Signal::Invade, libp::DynamicList{target, replay, skip}));
}

AsyncTaskBuilder RemoteBind::upload(RemoteBindUploadCategory category, Dynamic data)
{
    return makeInCategory(Signal::Upload, category, std::move(data));
}

AsyncTaskBuilder RemoteBind::download(RemoteBindDownloadCategory category, Dynamic data)
{
    return makeInCategory(Signal::Download, category, std::move(data));
}

AsyncTaskBuilder RemoteBind::take(RemoteBindTakeCategory category, Dynamic data)
{
    return makeInCategory(Signal::Take, category, std::move(data));
}

AsyncTaskBuilder RemoteBind::buy(RemoteBindBuyCategory category, int index)
{
    return makeInCategory(Signal::Buy, category, index);
}

AsyncTaskBuilder RemoteBind::buy_planet(const libp::shared_buf& map)
{
    // What `extra` holds depends on the category of the purchase: here the map's data, in buy() an
    // index and in buy_consume_fuel() a target.
    return makeInCategory(Signal::Buy, RemoteBindBuyCategory::Planet, map);
}

AsyncTaskBuilder RemoteBind::buy_consume_fuel(long long target, RemoteBindBuyCategory category)
{
    return makeInCategory(Signal::Buy, category, target);
}

AsyncTaskBuilder RemoteBind::sell(RemoteBindSellCategory category, int index)
{
    return makeInCategory(Signal::Sell, category, index);
}

AsyncTaskBuilder RemoteBind::make(Request request)
{
    return makeFor(mainServer, std::move(request));
}

AsyncTaskBuilder RemoteBind::make1(Request request)
{
    return makeFor(secondServer, std::move(request));
}

AsyncTaskBuilder RemoteBind::makeFor(const libp::IPEndPoint& server, Request request)
{
    // Keys are the time in milliseconds, but always rise. After key 5000, a second request in the
    // same millisecond gets 5001, and one made after the clock was set back to 4000 gets 5002.
    lastKey = std::max(libp::now(), lastKey + 1);
    const RequestWriter fields(request);
    fields.msgkey(lastKey);
    lastRequest = fields.signal();

    // The time-out counts from each run, when the request is sent, not from its key: a request that waited
    // in a scene's queue, or is run again, still has its whole time on the network. Counted from the key, a
    // call that waited behind a slow one failed as unreachable while its answer was on the way.
    const auto body = [this, server](const Dynamic& argument, const libp::AsyncTaskReporter& reporter) {
        // The server is captured when the task is built, so a later setEndpoints() does not
        // redirect it. A run at 10000 has the deadline 19000.
        send(server, libp::now() + TimeoutMs, argument, reporter);
    };
    return {.task = body, .argument = std::move(request)};
}

// Sending them

void RemoteBind::send(const libp::IPEndPoint& server, long long deadline, const Dynamic& request,
                      const libp::AsyncTaskReporter& reporter)
{
    // Made before the request waits: if it cannot be made, nothing is left for the watchdog to answer.
    NetContract& link = connection();
    // The key is part of the argument, so running a task again sends the same key.
    const RemoteBindPayloadBaseRef<true> fields(request.cast<Request>());
    // The observer is told before the request is registered, so requestsInFlight() does not count
    // it yet.
    if (observer)
        observer(fields);
    // Registered before it is sent, so that no reply can come before its request waits for it.
    pending->add(fields.msgkey(), {server, ReplyShape(fields), deadline, reporter});
    link.send(server, request);
}

NetContract& RemoteBind::connection()
{
    // Opened by the first request and then shared by both servers until reset().
    if (!contract) {
        const auto onMessage = [this](NetContractResponse response) {
            // Only the table is touched here, and it has its own lock; the other members belong to
            // the engine's thread.
            pending->receive(response.sender, std::move(response.payload));
        };
        contract = NetContract::create(
            {.connective = true, .addr_type = libp::NetAddressType::IPv4, .message_callback = onMessage});
    }
    return *contract;
}

void RemoteBind::token(RemoteBindTokenBaseRef<true> replyToken)
{
    // Without a token in the reply, the current login stays as it is.
    if (replyToken.is_empty())
        return;
    const RemoteBindTokenBaseRef<false> login(loginToken);
    // A handshake's token sets the user's index and both counters; any other sets ctr_tr alone and
    // leaves the rest of the login.
    if (replyToken.is_handshake()) {
        login.idx_user(replyToken.idx_user());
        login.ctr_login(replyToken.ctr_login());
    }
    login.ctr_tr(replyToken.ctr_tr());
}

bool RemoteBind::hasRequestsInFlight() const
{
    return !pending->empty();
}

std::size_t RemoteBind::requestsInFlight() const
{
    return pending->size();
}

bool RemoteBind::awaitReplies(long long patienceMs, std::size_t leaving)
{
    // This blocks the engine's thread, to which the results are posted, so their callbacks run
    // only after it has returned.
    return pending->waitUntilEmpty(std::chrono::milliseconds(patienceMs), leaving);
}

void RemoteBind::expireOverdueRequests()
{
    // The watchdog may be doing the same round; the table's lock ensures that each request is
    // failed by just one of them.
    pending->expireOverdue();
}

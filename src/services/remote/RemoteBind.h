#pragma once

#include "foundation/threads/AsyncTaskBuilder.h"
#include "net/socket/IPEndPoint.h"
#include "records/remote/ProgressingEventType.h"
#include "records/remote/RemoteBindPayloadBaseRef.h"
#include "records/remote/RemoteBindResultBaseRef.h"

#include <memory>

class NetContract;
class PendingRequests;

/// The calls to the game server. Each operation only describes a task, whose argument is the request: the
/// caller adds a callback and runs it, in the game through a scene's queue. Every run ends with one result,
/// the reply or `NetworkUnreachable`; retrying and merging are the caller's. Engine thread only.
class RemoteBind {
public:
    /// Counted from each run of a request, when it is handed to the network: time that it waited in a scene's
    /// queue, or spent on an earlier run, does not count.
    static constexpr long long TimeoutMs = 9000;

    using Observer = std::function<void(RemoteBindPayloadBaseRef<true> request)>;

    static RemoteBind* instance();

    static libp::constant_string<char> conv_result_to_text(RemoteBindResultCode code) { return nameOf(code); }
    static libp::constant_string<char> conv_signal_to_text(RemoteBindSignal signal) { return nameOf(signal); }

    void setEndpoints(const libp::IPEndPoint& main, const libp::IPEndPoint& second);
    /// Starts the watchdog, which times requests out.
    void init();
    /// Joins the threads, fails what is in flight and forgets the login, the endpoints and the observer.
    void reset();

    libp::AsyncTaskBuilder makeid();
    libp::AsyncTaskBuilder deleteid(long long idx_user);
    /// Goes to the second server.
    libp::AsyncTaskBuilder serchk();
    /// Replaces the login token at once. `handshake1` goes to the second server.
    libp::AsyncTaskBuilder handshake(const std::string& native_id, libp::constant_string<char> platform,
                                     int version);
    libp::AsyncTaskBuilder handshake1(const std::string& native_id, libp::constant_string<char> platform,
                                      int version);
    libp::AsyncTaskBuilder heartbeat(long long value);

    libp::AsyncTaskBuilder invade(long long target, long long replay, bool skip);
    /// Mind that `data` is moved out of a variable that is not const.
    libp::AsyncTaskBuilder upload(RemoteBindUploadCategory category, libp::Dynamic data);
    libp::AsyncTaskBuilder download(RemoteBindDownloadCategory category, libp::Dynamic data = {});
    libp::AsyncTaskBuilder take(RemoteBindTakeCategory category, libp::Dynamic data = {});
    libp::AsyncTaskBuilder buy(RemoteBindBuyCategory category, int index);
    libp::AsyncTaskBuilder buy_planet(const libp::shared_buf& map);
    libp::AsyncTaskBuilder buy_consume_fuel(long long target, RemoteBindBuyCategory category);
    libp::AsyncTaskBuilder sell(RemoteBindSellCategory category, int index);

    /// Gives a request its key and wraps it, for the main server or the second.
    libp::AsyncTaskBuilder make(libp::DynamicMap<std::string> request);
    libp::AsyncTaskBuilder make1(libp::DynamicMap<std::string> request);

    /// Empty before the first handshake.
    RemoteBindTokenBaseRef<true> token() const { return RemoteBindTokenBaseRef<true>(loginToken); }
    /// Takes over the transaction counter of a reply's token and, from a handshake's, the login as well.
    void token(RemoteBindTokenBaseRef<true> replyToken);

    /// The signal of the request that was built last.
    RemoteBindSignal last_request() const { return lastRequest; }

    // For those who step the frames themselves. Once no request is in flight, the next frame has the results.

    /// Told of each request as it is sent.
    void setObserver(Observer newObserver) { observer = std::move(newObserver); }
    bool hasRequestsInFlight() const;
    std::size_t requestsInFlight() const;
    /// Blocks until at most `leaving` are in flight; false if that takes more than `patienceMs` of real time.
    bool awaitReplies(long long patienceMs, std::size_t leaving = 0);
    /// Does the watchdog's round now.
    void expireOverdueRequests();

private:
    using Request = libp::DynamicMap<std::string>;

    RemoteBind();
    ~RemoteBind();

    Request newRequest(RemoteBindSignal signal) const;
    Request newRequest(RemoteBindSignal signal, libp::Dynamic extra) const;
    template <typename Category>
    libp::AsyncTaskBuilder makeInCategory(RemoteBindSignal signal, Category category, libp::Dynamic extra);
    Request beginLogin(const std::string& native_id, libp::constant_string<char> platform, int version);

    libp::AsyncTaskBuilder makeFor(const libp::IPEndPoint& server, Request request);
    void send(const libp::IPEndPoint& server, long long deadline, const libp::Dynamic& request,
              const libp::AsyncTaskReporter& reporter);
    NetContract& connection();

    libp::DynamicList loginToken;
    RemoteBindSignal lastRequest = RemoteBindSignal::Handshake;
    /// Survives `reset`, because the server takes a key that it has seen for a request sent again.
    long long lastKey = 0;
    libp::IPEndPoint mainServer;
    libp::IPEndPoint secondServer;
    Observer observer;
    std::unique_ptr<PendingRequests> pending;
    /// Declared last, so that its thread ends before the table that it answers into.
    libp::counted_ptr<NetContract> contract;
};

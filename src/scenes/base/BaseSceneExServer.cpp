#include "foundation/error.h"
#include "foundation/log.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/remote/ReplyMaze.h"
#include "services/remote/ReplyShape.h"
#include "services/session/VolatileData.h"
#include "services/tasks/DependentAsyncTask.h"
#include "services/tasks/FrameTasks.h"

#include <utility>

namespace {

using Record = libp::DynamicMap<std::string>;

constexpr int MaxSends = 2;

RemoteBindPayloadBaseRef<false> requestOf(libp::AsyncTaskBuilder& builder)
{
    return RemoteBindPayloadBaseRef<false>(builder.argument.cast<Record>());
}

void mergeIntoSession(RemoteBindSignal signal, ServerResult reply)
{
    VolatileData* session = VolatileData::instance();
    if (signal == RemoteBindSignal::Handshake)
        session->localuser_update(reply.local().cast<Record>());
    else if (!isTransaction(signal))
        return;
    else if (reply.local())
        session->localuser_update_partial(reply.local().cast<Record>());
    session->time_server_update(reply.time());
    RemoteBind::instance()->token(reply.token());
}

/// Where the reply, which fits its shape, breaks a rule that spans the record's fields. A reply to a
/// transaction holds only what changed, so those rules are held against the session that it changes.
std::string faultAgainstTheSession(RemoteBindSignal signal, ServerResult reply)
{
    VolatileData* session = VolatileData::instance();
    if (signal == RemoteBindSignal::Handshake)
        return reply_maze::faultOf(signal, reply.local().cast<Record>(), {});
    if (signal == RemoteBindSignal::Invade) {
        if (std::string fault = reply_maze::faultOfOpponent(reply.ret().cast<Record>()); !fault.empty())
            return fault;
    }
    if (!isTransaction(signal) || !reply.local() || !session->localuser_loaded())
        return {};
    const Record& user = session->localuser().get_rawdata();
    const Record& changes = reply.local().cast<Record>();
    const std::string fault = ReplyShape::faultOfChanged(user, changes);
    return fault.empty() ? reply_maze::faultOf(signal, changes, user) : fault;
}

/// A reply that breaks such a rule fails as one that does not fit.
bool fitsTheSession(RemoteBindSignal signal, ServerResult reply)
{
    const std::string fault = faultAgainstTheSession(signal, reply);
    if (fault.empty())
        return true;
    libp::log("RemoteBind: the reply to %0 does not fit: %1", requestNameOf(signal), fault);
    reply.code(RemoteBindResultCode::MalformedReply);
    reply.errorinfo(std::string("the reply does not fit"));
    return false;
}

} // namespace

void BaseSceneEx::invokeRemoteBind(libp::AsyncTaskBuilder builder, const ResultHandler& callback, bool modal)
{
    const RemoteBindSignal signal = requestOf(builder).signal();
    builder.callback = [this](libp::Dynamic result) { handleResult(ServerResult(result.cast<Record>())); };
    scheduledTasks.push_back({.builder = std::move(builder),
                              .callback = callback,
                              .signal = signal,
                              .modal = modal,
                              .inputHold = modal ? holdInput() : InputGate::Hold()});
}

void BaseSceneEx::update(float /*seconds*/)
{
    if (scheduledTasks.empty() || getPendingStack() > 0)
        return;
    if (scheduledTasks.front().failedSends < MaxSends)
        sendFrontCall();
    else
        giveUpCalls();
}

void BaseSceneEx::sendFrontCall()
{
    RemoteBindScheduledTask& call = scheduledTasks.front();
    // The counter is the one of the moment of sending: the calls before this one have advanced it.
    if (isTransaction(call.signal))
        requestOf(call.builder).token().cast_mutable().ctr_tr(RemoteBind::instance()->token().ctr_tr());
    pushPendingStack();
    addChild(DependentAsyncTask::create(call.builder));
    if (call.modal)
        call.waitPopup = pushPendingDialog();
}

void BaseSceneEx::handleResult(ServerResult result)
{
    if (getPendingStack() > 0)
        popPendingStack();
    // Each send has a wait popup of its own; the input stays held until the call ends.
    closeDialog(std::exchange(scheduledTasks.front().waitPopup, nullptr));
    RemoteBind* remote = RemoteBind::instance();
    switch (result.code()) {
    case RemoteBindResultCode::TransactionCounterError:
        // The server names the counter that it expects. Sent once more with it, the call is refused again
        // only by a server that will not take it, and that refusal ends the call as any other does.
        remote->token().cast_mutable().ctr_tr(result.ret().cast<int>());
        if (!std::exchange(scheduledTasks.front().counterRefreshed, true))
            return;
        break;
    case RemoteBindResultCode::NetworkUnreachable:
        libp::log("last request: %0", RemoteBind::conv_signal_to_text(remote->last_request()));
        ++scheduledTasks.front().failedSends;
        return;
    case RemoteBindResultCode::Okay:
        if (fitsTheSession(scheduledTasks.front().signal, result))
            mergeIntoSession(scheduledTasks.front().signal, result);
        break;
    default: break;
    }
    if (const ResultHandler callback = endFrontCall())
        callback(result);
}

ResultHandler BaseSceneEx::endFrontCall()
{
    RemoteBindScheduledTask call = std::move(scheduledTasks.front());
    scheduledTasks.pop_front();
    return std::move(call.callback);
}

void BaseSceneEx::giveUpCalls()
{
    while (!scheduledTasks.empty())
        endFrontCall();
    callsDropped = true;
    onNetworkDisconnected();
}

void BaseSceneEx::popPendingStack()
{
    if (pendingStack == 0)
        throw libp::error("BaseScene::popPendingStack() stack is zero.");
    --pendingStack;
}

void BaseSceneEx::onNetworkDisconnected()
{
    const auto isLoaded = [] { return VolatileData::instance()->resource_loaded(); };
    if (isLoaded())
        showErrorMessage(localized("network_is_unreachable"));
    else
        when(this, isLoaded, [this] { onNetworkDisconnected(); });
}

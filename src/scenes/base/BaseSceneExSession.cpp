/*
 * Keeps the session's periodic calls going and closes the tutorial. Both repeat tasks compare a
 * time stored in VolatileData with the clock and queue a background request when it is due. As
 * that time is not kept in the scene, a new scene's task carries on from where the last one
 * stopped.
 */
#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "records/remote/ProgressingEventType.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/DependentRepeatTask.h"

namespace {

/// A heartbeat later than this finds the login gone.
constexpr long long HeartbeatPatienceMs = 90'000;
// Counted from the moment an upload is queued, not from its reply.
constexpr long long LoginBlockPeriodMs = 225'000;

} // namespace

void BaseSceneEx::initHeartbeat()
{
    addChild(DependentRepeatTask::createLoop(0, 0, [this](DependentRepeatTaskContext loop) {
        VolatileData* session = VolatileData::instance();
        // Negative while the next heartbeat is not yet due. From 0 to 90000 a heartbeat is queued;
        // at 90001, as after a long sleep of the device, the scene goes back to Startup.
        const long long overdue = libp::now() - session->heartbeat_last();
        if (overdue > HeartbeatPatienceMs) {
            loop.terminate();
            navigate(Route::Startup);
        } else if (overdue >= 0) {
            // Moved on before the request is queued; otherwise the next pass would find the
            // heartbeat still due and queue another.
            session->heartbeat_last(libp::now() + HeartbeatPeriodMs);
            requestInBackground(RemoteBind::instance()->heartbeat(session->localuser().shield_expire()));
        }
    }));
}

void BaseSceneEx::initLoginBlocker(long long target)
{
    addChild(DependentRepeatTask::createLoop(0, 0, [this, target](DependentRepeatTaskContext loop) {
        VolatileData* session = VolatileData::instance();
        if (session->connection_timeout()) {
            loop.terminate();
        } else if (session->loginblock_last() <= libp::now()) {
            // Set ahead of the reply for the same reason as the heartbeat's time.
            session->loginblock_last(libp::now() + LoginBlockPeriodMs);
            requestInBackground(
                RemoteBind::instance()->upload(RemoteBindUploadCategory::LoginBlocker, target));
        }
    }));
}

void BaseSceneEx::finalizeTutorial(const Action& then)
{
    auto claim = RemoteBind::instance()->take(RemoteBindTakeCategory::ProgressEvent,
                                              ProgressingEventType::TutorialFinished);
    const auto answered = [this, then](ServerResult result) {
        // The handler gets refusals as well as okay replies, and both lead straight to then, which
        // must not be empty.
        if (result.code() != RemoteBindResultCode::MalformedReply) {
            then();
            return;
        }
        // The tutorial goes on as after a refusal, once the player has seen what came back.
        PushDialogParams alert = PushDialogParams::standard(makeAlertDialog(refusalText(result)));
        alert.onClosed = [then](Panel*) { then(); };
        pushDialog(alert);
        playSound(Sound::Alert);
        libp::log(result.errorinfo());
    };
    invokeRemoteBind(std::move(claim), answered, /*modal=*/true);
    // These lines run as soon as the claim is queued, without waiting for its reply.
    AppConf::instance()->fuel(0);
    VolatileData::instance()->tutorial() = {};
    getNavigatePayload()->category(AppConst::FirstPlanet);
}

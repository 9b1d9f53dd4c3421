/*
 * Starts and shuts down the process-wide services as a group and keeps a copy of the launch
 * settings between the two. Starting sets folders and endpoints, and shutting down undoes this in
 * an order that stops the sources of work before the things they use.
 */
#include "services/Services.h"

#include "engine/audio/Audio.h"
#include "engine/core/PostQueue.h"
#include "engine/files/Files.h"
#include "foundation/threads/AsyncTaskReleasePool.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "services/libgx/LanguageCode.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/DependentTask.h"

namespace services {
namespace {

LaunchSettings& currentSettings()
{
    // One object lives for the whole process, so a reference from launchSettings() stays valid but
    // sees later changes.
    static LaunchSettings settings;
    return settings;
}

} // namespace

void start(const LaunchSettings& settings)
{
    engine::Files::instance().setPackagePath(settings.packageFolder);
    engine::Files::instance().setWritablePath(settings.profileFolder);
    RemoteBind::instance()->setEndpoints(settings.server, settings.secondServer);
    VolatileData::instance()->init();
    // This is a copy, so the caller's object may go after the call.
    currentSettings() = settings;
}

const LaunchSettings& launchSettings()
{
    return currentSettings();
}

void shutDown()
{
    // What other threads feed goes first, so that nothing is posted after the queue has been emptied.
    RemoteBind::instance()->reset();
    Plugin::instance()->reset();
    engine::PostQueue::discardPending();

    // The clock and the timer are dropped by passing null, before the services below are reset.
    DependentTask::setGameClock(nullptr);
    libp::AsyncTaskReleasePool::instance()->timer_init(nullptr);

    VolatileData::instance()->reset();
    AppConf::instance()->reset();
    TextData::instance()->reset();
    ResourceBank::instance()->reset();
    libgx::LanguageCode::forgetSystemLanguage();

    engine::Audio::instance().reset();
    engine::Files::instance().reset();
    // Back to the defaults, so launchSettings() again gives the loopback address and port 8080
    // until the next start.
    currentSettings() = {};
}

} // namespace services

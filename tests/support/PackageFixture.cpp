/*
 * Starts the services on the built package with a temporary profile, and ties the frame tasks and
 * the release pool to a game clock that runs on frozen time. Time then moves by frames or by whole
 * milliseconds, and overdue requests expire right after each move.
 */
#include "support/PackageFixture.h"

#include "engine/render/Texture.h"
#include "foundation/threads/AsyncTaskReleasePool.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "services/Services.h"
#include "services/files/IoHandle.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/tasks/DependentTask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

PackageServices::PackageServices(const std::string& language)
{
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    engine::Texture::setDecoding(engine::Texture::Decoding::AtFirstUse);
    services::start({.packageFolder = QUANTIVER_PACKAGE_DIR, .profileFolder = profile.path()});
    IoHandle::instance()->setResourcePath(AppConst::ResourcePathList());
    AppConf::instance()->setDefault();
    setLanguage(language);

    gameClock.start();
    DependentTask::setGameClock(&gameClock);
    libp::AsyncTaskReleasePool::instance()->timer_init(&gameClock);
}

// The body runs before the members go, so the clocks and the profile folder still exist while the
// services shut down.
PackageServices::~PackageServices()
{
    services::shutDown();
}

void PackageServices::setLanguage(const std::string& language)
{
    AppConf::instance()->locale(language);
    TextData::instance()->load(language);
}

void PackageServices::passTime(float seconds)
{
    clock.advanceSeconds(seconds);
    RemoteBind::instance()->expireOverdueRequests();
}

void PackageFixture::stepAfter(long long ms)
{
    clock.advance(ms);
    // Adds no time, since the clocks have just moved, but expires what is now overdue.
    passTime(0);
    director.step(static_cast<float>(ms) / libp::MillisPerSecond);
}

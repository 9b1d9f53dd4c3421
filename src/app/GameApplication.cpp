/*
 * Starts and stops the game's services around the engine's life cycle. Going to the background
 * leads through onStop() to pause(), which silences the game and plans reminders for a full fuel
 * tank; coming back leads through onStart() to resume(), which cancels them. The active flag keeps
 * the two in turn.
 */
#include "app/GameApplication.h"

#include "engine/app/Director.h"
#include "foundation/geometry/random.h"
#include "foundation/log.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/BaseSceneSharedData.h"
#include "services/AudioHandle.h"
#include "services/Services.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"

#include <array>
#include <utility>

namespace {

/// Counted from the moment the tank is full.
constexpr std::array ReminderDays{0, 1, 3, 7};
constexpr std::array ReminderTexts{"push_local_fuel0", "push_local_fuel1"};
constexpr long long ShortestReminderDelay = libp::MillisPerMinute;

// The order matters: the user is read only once the session reports it as loaded.
bool wantsReminders()
{
    VolatileData* session = VolatileData::instance();
    return AppConf::instance()->push() && session->localuser_loaded() &&
           session->localuser().flags().tutorial();
}

// Milliseconds left, zero or less once the tank should be full. If the missing fuel takes 600,000
// ms and 240,000 have passed since fuel_last, 360,000 remain.
long long timeUntilFuelIsFull()
{
    VolatileData* session = VolatileData::instance();
    const auto user = session->localuser();
    return AppConst::TimeFuelCharged(user.fuel_max() - user.fuel()) -
           (session->time_estimated() - user.fuel_last());
}

void activateScene(bool active)
{
    if (BaseScene* scene = BaseScene::getCurrentScene())
        scene->invokeActivation(active);
}

} // namespace

// Also null when the current application is of another class.
GameApplication* GameApplication::instance()
{
    return dynamic_cast<GameApplication*>(current());
}

GameApplication::GameApplication(const LaunchSettings& settings)
{
    services::start(settings);
    AudioHandle::instance()->init();
}

// Audio goes before the services, the reverse of the constructor's order.
GameApplication::~GameApplication()
{
    shutDown();
    AudioHandle::instance()->cleanup();
    services::shutDown();
    BaseSceneSharedData::instance()->reset();
}

engine::SurfaceAttributes GameApplication::getSurfaceAttributes() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApplication::onLaunch()
{
    engine::Director::instance().setDesignSize(DesignSize, engine::Fit::FixedWidth);
    BaseScene::present(Routes::open(Route::Startup));
    return true;
}

void GameApplication::onStop()
{
    libp::log("GameApplication::onStop() ent");
    // exchange() stores the new state and returns the old one, so a second stop in a row does not
    // pause again.
    if (std::exchange(active, false))
        pause();
    libp::log("GameApplication::onStop() ret");
}

void GameApplication::onStart()
{
    libp::log("GameApplication::onStart() ent");
    if (!std::exchange(active, true))
        resume();
    libp::log("GameApplication::onStart() ret");
}

void GameApplication::pause()
{
    if (engine::Director::exists())
        engine::Director::instance().stopAnimation();
    activateScene(false);
    AudioHandle::instance()->setBackgroundVolume(0);
    AudioHandle::instance()->setEffectVolume(0);
    pushCheck();
    Plugin::instance()->trackingReportStop();
}

void GameApplication::resume()
{
    if (engine::Director::exists())
        engine::Director::instance().startAnimation();
    activateScene(true);
    AppConf::instance()->apply();
    Plugin::instance()->trackingReportStart();
    Plugin::instance()->unscheduleLocalNoti();
}

void GameApplication::pushCheck()
{
    Plugin* shell = Plugin::instance();
    // Cancelling comes before the checks, so reminders vanish when the player no longer wants
    // them, and repeated calls do not pile them up.
    shell->unscheduleLocalNoti();
    if (!wantsReminders())
        return;
    const long long untilFull = timeUntilFuelIsFull();
    // With under a minute left, or a tank already full, none is planned, not even those for later
    // days.
    if (untilFull < ShortestReminderDelay)
        return;
    for (const int days : ReminderDays) {
        const char* key = ReminderTexts.at(libp::rand(ReminderTexts.size() - 1));
        // With two hours left, the delays are 2, 26, 74 and 170 hours. Each reminder draws its own
        // text, so texts may repeat.
        shell->scheduleLocalNoti(localized(key), untilFull + days * libp::MillisPerDay);
    }
    shell->scheduleLocalNotiFinish();
}

/*
 * Keeps a gauge in the HUD in step with an estimate of the gold in the mine, and runs a collection
 * as a chain: press, claim at the server, flight of the coins, end. The absorbing flag spans the
 * whole chain; while it is set, updates leave the gauge alone and further presses do nothing. A
 * refusal and the landing of the coins both end in endCollection(). build() has to run before
 * update(), which dereferences the gauge.
 */
#include "scenes/lobby/gold/MineGauge.h"

#include "builders/effects/RewardEffects.h"
#include "builders/gauges/GoldGauge.h"
#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/gold/GoldArrival.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

#include <algorithm>

namespace {

constexpr long long CoinFlightMs = 400;

int capacity()
{
    return AppConst::ValueMineCapacity(lobby::user().mine_capacity());
}

/// The estimate of the server's clock may lie before the last collection.
int storedGold()
{
    const long long elapsed = VolatileData::instance()->time_estimated() - lobby::user().mine_last();
    const long long mined = AppConst::ValueMineCharged(lobby::user().mine_speed(), elapsed);
    // With a capacity of 500, a mined amount of 730 counts as 500 and one of -3 as 0. The clamp
    // comes before the cast, so that an amount beyond the range of int is cut to the capacity
    // first.
    return static_cast<int>(std::clamp<long long>(mined, 0, capacity()));
}

} // namespace

void MineGauge::build(engine::Node& hud)
{
    gauge = addSceneControl(scene, lobby::Gauge, hud,
                            NodeBuilder::createGoldGauge(capacity(), storedGold(), /*local=*/true),
                            docked(Dock::Bottom));
    onPress(*gauge, gold_gauge::GaugeButton, [this] { collect(); });
}

void MineGauge::update()
{
    if (!absorbing)
        gold_gauge::show(*gauge, storedGold(), capacity());
}

void MineGauge::collect()
{
    if (absorbing)
        return;
    blockInputBriefly();
    const int stored = storedGold();
    if (stored == 0)
        return;

    absorbing = true;
    inputHold = scene.holdInput();
    // With 1200 gold and 300 stored, the claim carries 1200 and 1500, and flyCoins() gets 1200 and
    // 300. Both are fixed before the request, so the counter starts from the old balance.
    const int gold = lobby::user().gold();
    onTouchAbsorb([this](int before, int after) { flyCoins(before, after - before); }, gold, gold + stored);
}

void MineGauge::onTouchAbsorb(const std::function<void(int, int)>& done, int goldBefore, int goldAfter)
{
    const auto finish = [this, done, goldBefore, goldAfter](ServerResult result) {
        if (isOkay(result)) {
            blockInputBriefly();
            done(goldBefore, goldAfter);
            BaseScene::playSound(Sound::TakeStorage);
        } else {
            scene.showOrLogRefusal(result, {});
            endCollection();
        }
    };
    scene.invokeRemoteBind(RemoteBind::instance()->take(RemoteBindTakeCategory::MineGold), finish,
                           /*modal=*/true);
}

void MineGauge::flyCoins(int goldBefore, int amount)
{
    sendCommand(*gauge, gold_gauge::Redraw);
    const auto stopSparkling = lobby::sparkleGoldIcon(scene, CoinFlightMs);
    const engine::Vec2 from = gauge->getPosition() + engine::Vec2{-170, 0};
    const int duration =
        AniBuilder::playAnimationGoldAbsorb(gauge->getParent(), gauge, from, lobby::goldCounterPosition(),
                                            lobby::GoldTextOffset, amount, stopSparkling);
    // The counter waits out the first flight and takes the rest of the time, so that it ends with
    // the coins: of 1400 ms it gets 1000.
    lobby::countGoldUp(scene, CoinFlightMs, duration - CoinFlightMs, goldBefore, goldBefore + amount);
    after(&scene, duration, [this] {
        libp::log("adsorb completed. %0", scene.getAnimationStack());
        endCollection();
        blockInputBriefly();
    });
}

void MineGauge::endCollection()
{
    absorbing = false;
    inputHold.release();
}

void MineGauge::blockInputBriefly()
{
    scene.setBlockInput(libp::now() + 500);
}

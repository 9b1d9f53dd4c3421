/*
 * Shows where monsters or visitors fell as skulls and turns them into gold at the first touch. The
 * skull dialog closes, coins take the same places on the interface layer, and the server is asked
 * for the gold. If it agrees, the coins fly to the counter while the number climbs; if not, they
 * are removed. The places come from the session's list of deaths, read again at each step.
 */
#include "scenes/lobby/gold/DeadStock.h"

#include "builders/dialogs/Dialog.h"
#include "builders/effects/RewardEffects.h"
#include "foundation/log.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/gold/GoldArrival.h"
#include "scenes/lobby/planet/PlanetView.h"
#include "services/remote/RemoteBind.h"
#include "services/tasks/FrameTasks.h"

#include <optional>

using engine::Node;

namespace {

constexpr int CollectButton = 1300000;
// Both the climbing of the number and the sparkling of the icon wait this long, so that they begin
// as coins arrive.
constexpr long long CoinFlightMs = 250;

/// The positions were written by other players' games.
std::optional<libp::Point<float>> readPosition(const libp::Dynamic& entry)
try {
    libp::Point<float> position;
    position.deserialize(entry.cast<std::string>().c_str());
    return position;
} catch (const std::exception& failure) {
    // One unreadable entry costs only its own picture; the rest are still shown.
    libp::log("LobbyScene::showDeadStock(): skipped a position: %0", std::string(failure.what()));
    return std::nullopt;
}

/// Returns a group with the picture at each place of death.
Node* markDeaths(Node& parent, const std::string& picture)
{
    Node* marks = addGroup(parent, at(0, 0));
    for (const libp::Dynamic& entry : lobby::user().dead_pos()) {
        if (const auto position = readPosition(entry))
            addSprite(*marks, picture, at(PlanetView::toSpritePos(*position)).scaled(0.7F));
    }
    return marks;
}

void flyCoins(BaseSceneEx& scene, Node* coins, int goldBefore, int deaths)
{
    const int level = lobby::user().mine_deadstock();
    const int duration = AniBuilder::playAnimationDeadStock(
        coins->getParent(), coins, lobby::goldCounterPosition(), lobby::GoldTextOffset, level);
    // The target is worked out from the old balance and the number of deaths, not read from the
    // session.
    lobby::countGoldUp(scene, CoinFlightMs, duration, goldBefore,
                       goldBefore + AppConst::ValueDeadStockGold(level, deaths));
    const auto stopSparkling = lobby::sparkleGoldIcon(scene, CoinFlightMs);
    // Pushed once here and popped once after the animation's duration, so the two calls stay in
    // balance.
    scene.pushAnimationStack();
    after(&scene, duration, [&scene, stopSparkling] {
        stopSparkling();
        scene.popAnimationStack();
    });
}

void takeDeadStock(BaseSceneEx& scene)
{
    // Counted before the request and carried into the reply, as is the gold, because the session
    // may have changed by then. The count includes entries whose position can't be read.
    const int deaths = lobby::user().dead_pos().size();
    if (deaths == 0)
        return;
    Node* coins = markDeaths(*scene.getLayer(lobby::InterfaceLayer), "icon_gold_floating.png");
    const auto finish = [&scene, coins, gold = lobby::user().gold(), deaths](ServerResult result) {
        if (isOkay(result)) {
            flyCoins(scene, coins, gold, deaths);
        } else {
            scene.showOrLogRefusal(result, {});
            coins->removeFromParent();
        }
    };
    scene.invokeRemoteBind(RemoteBind::instance()->take(RemoteBindTakeCategory::DeadStock), finish,
                           /*modal=*/true);
}

} // namespace

void lobby::showDeadStock(BaseSceneEx& scene)
{
    if (user().dead_pos().empty())
        return;
    Panel* skulls = createScreenPanel();
    markDeaths(*skulls, "icon_skull.png");
    // The button is as large as the visible screen, so a touch anywhere collects.
    addControl(*skulls, CollectButton, *skulls, Button::create(BaseScene::getVisibleSize()));
    onPress(*skulls, CollectButton, [&scene, skulls] {
        scene.closeDialog(skulls);
        takeDeadStock(scene);
    });
    scene.pushDialog({.panel = skulls});
}

/*
 * Opens the mine's upgrade dialog, sends a press on a price to the server and shows the outcome.
 * The reply tells a start, paid in gold, from a finish, paid in rubies. An upgrade that ends by
 * itself is reported by the notices instead, and both ways meet in refreshLine.
 */
#include "scenes/lobby/upgrades/MineUpgrades.h"

#include "builders/dialogs/UpgradeMineDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/notices/LobbyNotices.h"
#include "scenes/lobby/notices/NoticePanels.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"

using lobby::user;

MineUpgrades::MineUpgrades(BaseSceneEx& scene, LobbyNotices& notices) : scene(scene), notices(notices)
{
    // The handler captures `this`, which is why the class cannot be copied.
    notices.on_mine_upgraded += [this](int kind, int level) { refreshLine(kind, level, /*running=*/false); };
}

void MineUpgrades::showUpgradeMine()
{
    Panel* dialog = scene.closeOnClick(NodeBuilder::createUpgradeMineDialog(user().cast_immutable()));
    bindUpgradeMine(*dialog);
    lobby::pushWatchedDialog(scene, dialog, mineDialog);
}

void MineUpgrades::bindUpgradeMine(const Panel& dialog)
{
    // The price buttons have consecutive ids in the order of the kinds.
    for (int kind = 0; kind < MineKind::Count; ++kind)
        onClick(dialog, upgrade_mine::FirstPriceButton + kind, [this, kind] { buy(kind); });
}

void MineUpgrades::buy(int kind)
{
    if (const auto upgrade = user().mine_upgrade(); lobby::isRunning(upgrade) && upgrade.index() != kind) {
        scene.pushAlertDialog(localized("another_one_upgrade"));
        return;
    }
    scene.request(RemoteBind::instance()->buy(RemoteBindBuyCategory::MineUpgrade, kind),
                  [this, kind](ServerResult result) { showPurchase(kind, result.ret().cast<bool>()); },
                  {Refusal::NoGold, Refusal::NoRubies});
    BaseScene::playSound(Sound::Click);
}

void MineUpgrades::showPurchase(int kind, bool started)
{
    // Read once the reply is in, so a finished upgrade shows its new level.
    const int level = user().mine_level().get(kind);
    lobby::showPaidBalance(scene, started);
    if (!started)
        BaseScene::playSound(Sound::OutfitBuy);
    refreshLine(kind, level, started);
    if (started) {
        notices.expectUpgrade(AppConst::TimeMineUpgrade(kind, level));
    } else {
        scene.pushDialog(lobby::closeOnPress(scene, lobby::createMineNotice(kind, level)));
        BaseScene::playSound(Sound::OutfitBuy);
    }
}

void MineUpgrades::refreshLine(int kind, int level, bool running)
{
    // The dialog may have been closed before the reply or the notice arrives; then there is
    // nothing to refresh.
    if (mineDialog)
        sendCommand(*mineDialog, upgrade_mine::Refresh, {kind, level, running});
}

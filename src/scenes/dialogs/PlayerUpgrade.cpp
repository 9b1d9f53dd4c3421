/*
 * Buys an outfit's next level and then brings the screen up to date: the upper bar, the picker if
 * there is one, the caller's own step, and last a notice in place of the dialog.
 */
#include "scenes/dialogs/PlayerUpgrade.h"

#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"

namespace {

void announce(BaseSceneEx& scene, int outfit, const std::function<void()>& onBought)
{
    BaseScene::playSound(Sound::OutfitBuy);
    scene.refreshUpperBar();
    // The dialog also works without a marked picker; the refresh is then skipped.
    if (auto* picker = scene.getMarkedNode<Panel>(OutfitPickerMark))
        sendCommand(*picker, outfit_pick::RefreshOutfit, outfit);
    // The callback is empty by default, and calling an empty `std::function` throws.
    if (onBought)
        onBought();
    scene.swapDialog([&scene, outfit] {
        // Read when the notice is built and not when the button is bound, because the purchase
        // changes the level.
        const int level = VolatileData::instance()->localuser().outfit().get(outfit);
        return scene.closeOnClick(NodeBuilder::createCompletedDialog(
            localized("purchase_complete"), AppConst::MakeOutfitData(outfit, level)));
    });
}

} // namespace

void bindUpgradePlayer(BaseSceneEx& scene, Panel& dialog, int outfit, const std::function<void()>& onBought)
{
    const auto onOkay = [&scene, outfit, onBought](ServerResult) { announce(scene, outfit, onBought); };
    onClick(dialog, DialogId::Yes, [&scene, outfit, onOkay] {
        // These two refusals come with texts of their own, which tell the player what is lacking.
        scene.requestQuietly(RemoteBind::instance()->buy(RemoteBindBuyCategory::OutfitUpgrade, outfit),
                             onOkay, {Refusal::NoGold, Refusal::NoRubies});
    });
}

/*
 * Runs the lobby's outfit list: it builds the dialog, binds its rows and buttons, and pushes the
 * help and purchase dialogs. A row number is not an outfit, so the handlers turn it into one
 * through AppConst::ListOutfitValid(). The handlers hold references to the scene, the planet and
 * the row group, which must therefore outlive the dialogs' clicks.
 */
#include "scenes/lobby/upgrades/Outfits.h"

#include "builders/dialogs/OutfitDataDialog.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/PlayerUpgrade.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/planet/PlanetView.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/PushButtonGroup.h"

namespace {

// Both places have to change together: the planet shows the choice now, while the next play reads
// it from the payload.
void wear(PlanetView& planet, int outfit)
{
    BaseScene::getNavigatePayload()->outfit(outfit);
    planet.applyOutfitNode(outfit);
}

void showOutfitData(BaseSceneEx& scene, int outfit)
{
    scene.pushDialog(
        scene.closeOnClick(NodeBuilder::createOutfitDataDialog(AppConst::MakeOutfitData(outfit, 0))));
}

// An outfit not yet owned is shown alone. An owned one is shown with its next level, so level 2
// gives a dialog for 2 and 3.
Panel* createPurchaseDialog(int outfit)
{
    const int level = lobby::user().outfit().get(outfit);
    const OutfitData current = AppConst::MakeOutfitData(outfit, level);
    if (level == Outfit::NotOwned)
        return NodeBuilder::createUpgradePlayerDialog(current);
    return NodeBuilder::createUpgradePlayerDialog(current, AppConst::MakeOutfitData(outfit, level + 1));
}

void showUpgradePlayer(BaseSceneEx& scene, PlanetView& planet, PushButtonGroup& rows, int row)
{
    const int outfit = AppConst::ListOutfitValid().at(row);
    Panel* dialog = scene.closeOnClick(createPurchaseDialog(outfit));
    // The list's pressed row is set here as well, because the outfit changes from the purchase
    // dialog and not by a press on that row.
    bindUpgradePlayer(scene, *dialog, outfit, [&planet, &rows, row, outfit] {
        wear(planet, outfit);
        rows.setPressedButton(row);
    });
    scene.pushDialog(dialog);
}

void bindOutfitPick(BaseSceneEx& scene, PlanetView& planet, const Panel& dialog)
{
    auto& rows = marked<PushButtonGroup>(dialog, outfit_pick::WornGroup);
    rows.on_changed += [&planet](int row) {
        BaseScene::playSound(Sound::ShopTab);
        wear(planet, AppConst::ListOutfitValid().at(row));
    };

    const auto& list = marked<InteractiveNode>(dialog, outfit_pick::List);
    // Button keys run parallel to the rows: row 2 has FirstPriceButton + 2 and FirstHelpButton +
    // 2.
    for (int row = 0; row < Outfit::Count; ++row) {
        onClick(list, outfit_pick::FirstPriceButton + row,
                [&scene, &planet, &rows, row] { showUpgradePlayer(scene, planet, rows, row); });
        onClick(list, outfit_pick::FirstHelpButton + row,
                [&scene, row] { showOutfitData(scene, AppConst::ListOutfitValid().at(row)); });
    }
}

} // namespace

void lobby::showOutfitPick(BaseSceneEx& scene, PlanetView& planet)
{
    Panel* dialog = NodeBuilder::createOutfitPickDialog(user().cast_immutable(),
                                                        BaseScene::getNavigatePayload()->outfit_safe());
    bindOutfitPick(scene, planet, *dialog);
    // The old holder of the mark goes first, so that the mark stands for the dialog opened now.
    scene.removeMarkedNode(OutfitPickerMark);
    scene.addMarkedNode(OutfitPickerMark, dialog);
    scene.pushDialog(scene.closeOnClick(dialog));
}

/*
 * Runs the outfit list, where a row can be worn, read about or paid for. Rows and outfits are
 * numbered differently, so a row is translated through `AppConst::ListOutfitValid()` before its
 * outfit is looked up. Choosing a row and paying for one both end in `wear`, which writes the
 * payload and then tells the caller. The handlers refer to the scene and the list, which must
 * exist for as long as they can be called.
 */
#include "scenes/dialogs/OutfitPicker.h"

#include "builders/dialogs/OutfitDataDialog.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/PlayerUpgrade.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButtonGroup.h"

namespace {

int outfitInRow(int row)
{
    return AppConst::ListOutfitValid().at(row);
}

Panel* createOffer(int outfit)
{
    const int level = VolatileData::instance()->localuser().outfit().get(outfit);
    const OutfitData current = AppConst::MakeOutfitData(outfit, level);
    // An outfit that is not owned is offered with its own data alone. An owned one is set against
    // its next level: at level 3 the dialog gets the data of levels 3 and 4.
    if (level == Outfit::NotOwned)
        return NodeBuilder::createUpgradePlayerDialog(current);
    return NodeBuilder::createUpgradePlayerDialog(current, AppConst::MakeOutfitData(outfit, level + 1));
}

/// What the handlers of an open list share. Each keeps a copy.
struct OutfitPicker {
    void bindOutfitPick() const;
    void wear(int outfit) const;
    void showOutfitData(int outfit) const;
    /// The sheet has only its close button.
    static void bindOutfitData(const Panel& /*sheet*/) {}
    void showUpgradePlayer(int row) const;

    PushButtonGroup& wornGroup() const { return marked<PushButtonGroup>(list, outfit_pick::WornGroup); }

    BaseSceneEx& scene;
    Panel& list;
    std::function<void(int outfit)> onWear;
};

void OutfitPicker::bindOutfitPick() const
{
    const auto& rows = marked<InteractiveNode>(list, outfit_pick::List);
    for (int row = 0; row < Outfit::Count; ++row) {
        // The struct is a temporary in `showOutfitPick`, so the handlers copy `*this`; a captured
        // `this` would dangle after the first statement that uses it.
        onClick(rows, outfit_pick::FirstPriceButton + row, [*this, row] { showUpgradePlayer(row); });
        onClick(rows, outfit_pick::FirstHelpButton + row, [*this, row] { showOutfitData(outfitInRow(row)); });
    }
    wornGroup().on_changed += [*this](int row) {
        BaseScene::playSound(Sound::ShopTab);
        wear(outfitInRow(row));
    };
}

void OutfitPicker::wear(int outfit) const
{
    BaseScene::getNavigatePayload()->outfit(outfit);
    onWear(outfit);
}

void OutfitPicker::showOutfitData(int outfit) const
{
    // The sheet is made from the data of level 0, whatever level the player owns.
    Panel* sheet =
        scene.closeOnClick(NodeBuilder::createOutfitDataDialog(AppConst::MakeOutfitData(outfit, 0)));
    bindOutfitData(*sheet);
    scene.pushDialog(sheet);
}

void OutfitPicker::showUpgradePlayer(int row) const
{
    Panel* offer = createOffer(outfitInRow(row));
    // Runs once the purchase has gone through. Wearing takes the outfit's number while the button
    // group takes the row, so both are needed to put the outfit on and show it as worn.
    bindUpgradePlayer(scene, *offer, outfitInRow(row), [*this, row] {
        wear(outfitInRow(row));
        wornGroup().setPressedButton(row);
    });
    scene.pushDialog(scene.closeOnClick(offer));
}

} // namespace

void showOutfitPick(BaseSceneEx& scene, const std::function<void(int outfit)>& onWear)
{
    Panel* list = NodeBuilder::createOutfitPickDialog(VolatileData::instance()->localuser().cast_immutable(),
                                                      BaseScene::getNavigatePayload()->outfit_safe());
    OutfitPicker{scene, *list, onWear}.bindOutfitPick();
    // The mark of an earlier list goes first, so that the id leads a later purchase to this list
    // when it refreshes the row.
    scene.removeMarkedNode(OutfitPickerMark);
    scene.addMarkedNode(OutfitPickerMark, list);
    scene.pushDialog(scene.closeOnClick(list));
}

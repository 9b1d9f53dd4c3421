#include "scenes/play/screens/StartingItemPicker.h"

#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/StartingItemDialogs.h"
#include "builders/dialogs/StartingItemMenu.h"
#include "game/rules/AppConst.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "scenes/play/screens/ScreenParts.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/Controls.h"

namespace {

int stockOf(int item)
{
    return VolatileData::instance()->localuser().starting_item().get(item);
}

Panel* createReceipt(int item)
{
    return NodeBuilder::createCompletedDialog(
        AppConst::IconStartingItem(item).make_str(), localized("purchase_complete"),
        libp::make_str("%0 +%1", NodeBuilder::createStartingItemName(item),
                       AppConst::ValueStartingItemAdd(item)));
}

} // namespace

StartingItemPicker::StartingItemPicker(BaseSceneEx& owner, int& choice)
    : scene(owner), chosen(choice), menu(NodeBuilder::createStartingItemMenu())
{
    addScreenControl(scene, PlayId::StartingItemMenu, menu, docked(Dock::Bottom));
    bindStartingItemMenu();
    showStock();
}

BuffType StartingItemPicker::buffOf(int item)
{
    switch (item) {
    case StartingItem::Blade: return BuffType::Blade;
    case StartingItem::Cannon: return BuffType::Cannon;
    case StartingItem::Cloak: return BuffType::Cloak;
    case StartingItem::Shield: return BuffType::Shield;
    default: return BuffType::None;
    }
}

void StartingItemPicker::bindStartingItemMenu()
{
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item)
        onClick(*menu, starting_item_menu::slotButton(item), [this, item] { handleClick(item); });
    onPress(*menu, starting_item_menu::HelpButton, [this] { showStartimgItemDescriptionDialog(); });
}

void StartingItemPicker::showStock()
{
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item)
        sendCommand(*menu, starting_item_menu::showStock(item),
                    item == chosen ? starting_item_menu::Chosen : stockOf(item));
}

/// Redraws every badge, not only the one clicked: clearing the choice by an item whose record reads as
/// chosen would otherwise leave the item that was chosen still marked.
void StartingItemPicker::choose(int item)
{
    chosen = item;
    showStock();
}

void StartingItemPicker::handleClick(int item)
{
    if (item == chosen || stockOf(item) == starting_item_menu::Chosen)
        choose(StartingItem::None);
    else if (stockOf(item) < 1)
        showStartingItemPurchaseDialog(item);
    else
        choose(item);
}

void StartingItemPicker::showStartimgItemDescriptionDialog()
{
    Panel* sheet = NodeBuilder::createStartingItemDescriptionDialog();
    bindStartingItemDescription(*sheet);
    scene.pushDialog(scene.closeOnClick(sheet));
}

void StartingItemPicker::bindStartingItemDescription(Panel& /*sheet*/)
{
    // The help sheet only reads; its close button is bound with every other dialog's.
}

void StartingItemPicker::showStartingItemPurchaseDialog(int item)
{
    Panel* dialog = NodeBuilder::createStartingItemPurchaseDialog(item);
    bindStartingItemPurchase(*dialog, item);
    scene.pushDialog(scene.closeOnClick(dialog));
}

void StartingItemPicker::bindStartingItemPurchase(Panel& dialog, int item)
{
    onClick(dialog, starting_item_purchase::RubyButton, [this, &dialog, item] {
        const auto onBought = [this, &dialog, item](ServerResult) {
            scene.refreshUpperBar();
            showPurchase(dialog, item);
        };
        scene.request(RemoteBind::instance()->buy(RemoteBindBuyCategory::StartingItem, item), onBought,
                      {Refusal::NoGold, Refusal::NoRubies});
    });
    onClick(dialog, starting_item_purchase::VideoButton, [this, &dialog, item] {
        // One video a dialog, watched or not: a new one comes with the dialog opened again.
        marked<Button>(dialog, starting_item_purchase::VideoButton).setTouchable(false);
        BaseScene::playSound(Sound::Click);
        showVideo(scene, [this, held = engine::Ref<Panel>(&dialog), item] {
            scene.request(RemoteBind::instance()->buy(RemoteBindBuyCategory::StartingItemByAd, item),
                          [this, held, item](ServerResult) { showPurchase(*held, item); });
        });
    });
}

void StartingItemPicker::showPurchase(const Panel& dialog, int item)
{
    showStock();
    // A video may end after its dialog was closed. Swapping then would close whatever dialog is on top, or
    // fail on an empty stack, so the item just joins the stock and the choice stays as it was.
    if (scene.getDialogStack() == 0 || scene.getDialog() != &dialog)
        return;
    scene.swapDialog([this, item] {
        choose(item);
        return scene.closeOnClick(createReceipt(item));
    });
}

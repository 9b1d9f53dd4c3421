/*
 * Builds the dialog that sells one starting item and the help sheet that describes them all. An
 * item number becomes text keys through one table, and both dialogs draw the item with the same
 * row helper. The buttons are only placed under their ids here; nothing in this code reacts to a
 * press.
 */
#include "builders/dialogs/StartingItemDialogs.h"

#include "builders/dialogs/HelpSheet.h"
#include "game/rules/AppConst.h"

using engine::Node;

namespace {

struct ItemKeys {
    const char* name;
    const char* description;
};

// `Last` doubles as the number of entries, which fits as long as the numbering starts at 1. The
// array is indexed from 0, so `First` is subtracted. A number below `First` turns into a huge
// unsigned index, so `at` throws for it just as for one above `Last`.
const ItemKeys& keysOf(int item)
{
    static constexpr std::array<ItemKeys, StartingItem::Last> Keys{{
        {"blader", "blader_desc"},
        {"cannon_shooter", "cannon_shooter_desc"},
        {"invisible_cloak", "invisible_cloak_desc"},
        {"shield", "shield_desc"},
    }};
    return Keys.at(item - StartingItem::First);
}

/// The item's picture, with a plate for the label to its right.
void addItemRow(Node& frame, const Place& where, int item, Node* label, float labelScale)
{
    Node* box = addSprite(frame, "dlg_attr_border0.png", where);
    addSprite(*box, AppConst::IconStartingItem(item).make_str(), centered().scaled(0.8F));
    // The plate is a child of the box, so its place is in the box's own coordinates, 32 units
    // inside the right edge.
    addLabelPlate(*box, {box->getContentSize().width - 32, box->getContentCenter().y}, label, labelScale);
}

Button* createRubyButton(int price)
{
    Button* button = createButton("dlg_outfit_btn", {256, 130});
    addSprite(*button, "icon_ruby.png", centered(-36, 0).scaled(0.4F));
    addNumber(*button, price, centered(20, 0).anchored(engine::anchor::Left).scaled(0.7F));
    return button;
}

Button* createVideoButton()
{
    Button* button = Button::create(engine::Size{338, 158});
    addSprite(*button, "play_clear_ad_icon.png", centered(-103, 12));
    addSprite(*button, "play_clear_ad1_btn.png");
    addLocalizedText(*button, FontId::Small, "free", centered(4, 0));
    return button;
}

} // namespace

std::string NodeBuilder::createStartingItemName(int item)
{
    return localized(keysOf(item).name);
}

Panel* NodeBuilder::createStartingItemPurchaseDialog(int item)
{
    using namespace starting_item_purchase;
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "starting_items", centered(0, 100).scaled(0.8F));
    dialog.addCloseButton(-30, -30);
    dialog.add(RubyButton, createRubyButton(AppConst::CostStartingItem(item)), centered(-130, -110));
    dialog.add(VideoButton, createVideoButton(), centered(150, -110));
    addItemRow(dialog.frame, centered(-200, -5), item,
               buildTextNode(FontId::Body, createStartingItemName(item)), 0.65F);
    return &dialog.panel;
}

Panel* NodeBuilder::createStartingItemDescriptionDialog()
{
    const Dialog sheet = createHelpSheet("starting_items");
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item) {
        // The sheet counts its lines from 0 and the items count from `First`.
        addItemRow(sheet.frame, helpSheetLine(item - StartingItem::First), item,
                   buildTextNode(FontId::Small, localized(keysOf(item).description)), 0.8F);
    }
    return &sheet.panel;
}

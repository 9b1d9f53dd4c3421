/*
 * Lays out a row of item buttons, each with a badge for its stock, and a help button after them.
 * Each slot registers a command under a number of its own, and sending it a count or `Chosen`
 * swaps the content of that slot's badge.
 */
#include "builders/dialogs/StartingItemMenu.h"

#include "builders/dialogs/TextNodes.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"

using engine::Node;
using namespace starting_item_menu;

namespace {

constexpr engine::Size Cell{146, 146};
constexpr float SlotPitch = Cell.width + 10;

void showStockBadge(Node& holder, int stock)
{
    if (stock == 0)
        replaceChild(holder, DisplayTag::Value, createSprite("icon_plus.png"), centered().scaled(0.8F));
    else if (stock == Chosen)
        replaceChild(holder, DisplayTag::Value, createSprite("icon_action_ok.png"), centered().scaled(0.6F));
    else
        replaceChild(holder, DisplayTag::Value, createNumber(stock), centered().scaled(0.7F));
}

void addSlot(Panel& menu, int item)
{
    // Subtracting half a pitch puts the centre of item 1 at 78 and that of item 2 at 234, which
    // leaves 10 between cells of 146.
    const engine::Vec2 position{SlotPitch * (static_cast<float>(item) - 0.5F), Cell.height / 2};
    Button* slot =
        Button::create(Cell, createSprite("dlg_attr_border2.png"), createSprite("dlg_attr_border1.png"));
    addControl(menu, slotButton(item), menu, slot, at(position).layered(1));
    addSprite(*slot, AppConst::IconStartingItem(item).make_str(), centered().scaled(0.8F));

    Node* holder = addGroup(menu, at(position + engine::Vec2{68, -29}));
    addSprite(*holder, "dlg_attr_border_ex.png", at(-2, 0).scaled(0.9F));
    addCommand(menu, showStock(item), [holder](int stock) { showStockBadge(*holder, stock); });
}

} // namespace

Panel* NodeBuilder::createStartingItemMenu()
{
    // With four items the width is 4 * 156 + 90 = 714; the help button at 674 sits in the extra
    // 90.
    Panel* menu = Panel::create({SlotPitch * StartingItem::Last + 90, Cell.height});
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item)
        addSlot(*menu, item);
    addControl(*menu, HelpButton, *menu, createPictureButton("dlg_icon_question.png"), at(674, 42));
    return menu;
}

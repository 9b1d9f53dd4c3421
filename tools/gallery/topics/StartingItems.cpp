/*
 * Shows the menu of starting items, the purchase dialog and the description dialog, as the topic
 * "starting_item".
 */
#include "builders/dialogs/StartingItemDialogs.h"
#include "builders/dialogs/StartingItemMenu.h"
#include "gallery/Topic.h"
#include "game/rules/StartingItem.h"
#include "ui/widgets/Controls.h"

using gallery::Studio;
using namespace NodeBuilder;

namespace {

void menu(Studio& studio)
{
    using namespace starting_item_menu;
    Panel* slots = studio.show(createStartingItemMenu());
    slots->setPosition({Studio::DesignSize.width / 2, 73});
    int item = StartingItem::First;
    // The values go to consecutive items from the first one on; Chosen takes the place of a count
    // for the second.
    for (const int stock : {3, Chosen, 0, 25})
        sendCommand(*slots, showStock(item++), stock);
    // The touch is left open, so the cannon's slot is pictured while pressed.
    studio.input().touchBegan(middleOf(marked(*slots, slotButton(StartingItem::Cannon))));
}

void purchase(Studio& studio)
{
    studio.showDialog(createStartingItemPurchaseDialog(StartingItem::Cloak));
}

void help(Studio& studio)
{
    studio.showDialog(createStartingItemDescriptionDialog());
}

const gallery::Topic StartingItems("starting_item", {{"menu", menu}, {"purchase", purchase}, {"help", help}});

} // namespace

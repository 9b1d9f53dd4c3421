/*
 * Shows the shop on its tabs, a receipt and the guest's sign-in question, as the topic "shop".
 * `open` creates the shop and then sends it the tab and the user's rubies.
 */
#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/Popups.h"
#include "builders/dialogs/ShopDialog.h"
#include "foundation/time/Clock.h"
#include "gallery/Topic.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"

using gallery::Studio;

namespace {

void open(Studio& studio, ShopTab tab)
{
    Panel* shop = studio.showDialog(NodeBuilder::createShopDialog());
    sendCommand(*shop, shop_dialog::SelectTab, tab);
    sendCommand(*shop, shop_dialog::SetRubies, Studio::user().ruby());
}

void rubies(Studio& studio)
{
    open(studio, ShopTab::Rubies);
    studio.snap();
    // Drags 950 to the left at a constant height, then waits two seconds for the list to come to
    // rest.
    studio.drag({1100, 330}, {150, 330});
    studio.stepFor(2);
    studio.snap("end");
}

void waiting(Studio& studio)
{
    // Set before the shop opens, and 900'000 ahead of now, so the free ruby is still to be waited
    // for.
    AppConf::instance()->last_freeruby(libp::now() + 900'000);
    open(studio, ShopTab::Rubies);
}

void fuel(Studio& studio)
{
    open(studio, ShopTab::Fuel);
}

void receipt(Studio& studio)
{
    studio.showDialog(NodeBuilder::createCompletedDialog(
        shop_dialog::rubyPackPicture(6), localized("purchase_complete"), localized("goldstone") + " +8500"));
}

void guest(Studio& studio)
{
    studio.showDialog(NodeBuilder::createConfirmPopup(localized("sign_guest"), 30, {0, 50}));
}

const gallery::Topic
    Shop("shop",
         {{"rubies", rubies}, {"waiting", waiting}, {"fuel", fuel}, {"receipt", receipt}, {"guest", guest}});

} // namespace

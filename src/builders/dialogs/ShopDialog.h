#pragma once

#include "builders/dialogs/DialogId.h"
#include "builders/dialogs/ShopTab.h"
#include "ui/widgets/Commands.h"
#include "ui/widgets/Panel.h"

#include <string>

namespace shop_dialog {

constexpr int RubyPackCount = 7;
/// Earned with a video; the other packs are sold in the app store.
constexpr int FreeRubyPack = 0;

// Plus the `ShopTab`
constexpr int FirstTab = 1300000;
constexpr int FirstPage = 1310000;
// Plus the pack or the offer
constexpr int FirstRubyButton = 1320000;
constexpr int FirstFuelButton = 1330000;

/// For touches: a page's scroll view, and on that its first button.
constexpr int PageList = 1300000;
constexpr int FirstListButton = 1300000;

constexpr Command<ShopTab> SelectTab{1010000};
constexpr Command<int> SetRubies{1020000};
/// Locks the free pack and counts down to the setting `last_freeruby`.
constexpr Command<> StartCountdown{1070000};

/// The frames that picture the goods.
std::string rubyPackPicture(int pack);
std::string fuelOfferPicture(int offer);

} // namespace shop_dialog

namespace NodeBuilder {

/// Closes with `DialogId::Close`. Both pages are hidden until a tab is selected.
Panel* createShopDialog();

} // namespace NodeBuilder

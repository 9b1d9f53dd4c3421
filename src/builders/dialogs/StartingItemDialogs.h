#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Panel.h"

#include <string>

namespace starting_item_purchase {

constexpr int RubyButton = 1300000;
constexpr int VideoButton = 1310000;

} // namespace starting_item_purchase

// An `item` is a `StartingItem`; any other number throws. Both dialogs close with `DialogId::Close`.
namespace NodeBuilder {

/// In the current language.
std::string createStartingItemName(int item);

/// Offers one item for rubies or for watching a video.
Panel* createStartingItemPurchaseDialog(int item);
/// Says what each of the items does.
Panel* createStartingItemDescriptionDialog();

} // namespace NodeBuilder

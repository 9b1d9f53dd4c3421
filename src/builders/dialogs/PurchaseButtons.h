#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Button.h"

// Each marks its label as `DialogId::PriceLabel`, and its icon, if it has one, as `DialogId::CurrencyIcon`.
namespace NodeBuilder {

Button* createPurchaseButtonCash(int cents);
Button* createPurchaseButtonRuby(int rubies);
Button* createPurchaseButtonGold(int gold);
Button* createPurchaseButtonFree();

} // namespace NodeBuilder

#pragma once

#include "builders/dialogs/DialogId.h"
#include "ui/widgets/Button.h"

/// How a price button shows a currency.
struct PriceLook {
    const char* icon;
    float iconScale;
    float priceScale;
};
constexpr PriceLook GoldPrice{"icon_gold.png", 0.8F, 0.6F};
constexpr PriceLook RubyPrice{"icon_ruby.png", 0.4F, 0.7F};

// Each marks its label as `DialogId::PriceLabel`, and its icon, if it has one, as `DialogId::CurrencyIcon`.
namespace NodeBuilder {

Button* createPurchaseButtonCash(int cents);
Button* createPurchaseButtonRuby(int rubies);
Button* createPurchaseButtonGold(int gold);
Button* createPurchaseButtonFree();

} // namespace NodeBuilder

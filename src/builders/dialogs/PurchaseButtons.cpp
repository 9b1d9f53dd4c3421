/*
 * Builds buy buttons in two forms: a single centred text for cash and free goods, or a currency
 * icon with a number for rubies and gold. The public functions only choose the form, the text and
 * the look.
 */
#include "builders/dialogs/PurchaseButtons.h"

#include "builders/dialogs/Dialog.h"
#include "foundation/text/make_str.h"

namespace {

constexpr const char* Faces = "dlg_outfit_btn";

Button* createTextButton(IFontLabel* text, float scale)
{
    Button* button = createButton(Faces, {230, 126});
    button->addMarkedNode(DialogId::PriceLabel, place(*button, text, centered().scaled(scale)));
    return button;
}

Button* createPriceButton(const PriceLook& look, int price)
{
    Button* button = createButton(Faces, {256, 130});
    button->addMarkedNode(DialogId::CurrencyIcon,
                          addSprite(*button, look.icon, centered(-47, 0).scaled(look.iconScale)));
    // The number is anchored at its right end, so a longer price grows left, towards the icon.
    button->addMarkedNode(
        DialogId::PriceLabel,
        addNumber(*button, price, centered(70, 0).anchored(engine::anchor::Right).scaled(look.priceScale)));
    return button;
}

} // namespace

Button* NodeBuilder::createPurchaseButtonCash(int cents)
{
    // Cents become dollars as a floating-point value: 499 gives 4.99.
    return createTextButton(buildTextNode(FontId::Body, libp::make_str("$ %0", cents * 0.01)), 0.8F);
}

Button* NodeBuilder::createPurchaseButtonRuby(int rubies)
{
    return createPriceButton(RubyPrice, rubies);
}

Button* NodeBuilder::createPurchaseButtonGold(int gold)
{
    return createPriceButton(GoldPrice, gold);
}

Button* NodeBuilder::createPurchaseButtonFree()
{
    return createTextButton(buildLocalizedTextNode(FontId::Body, "free"), 0.6F);
}

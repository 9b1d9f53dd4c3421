/*
 * Builds the notices for a gift on offer, for one received and for rubies got in an exchange. Each
 * puts the title, the plate and its buttons into the frame first, and the row with the icon and
 * the amount last. That row is a child of the frame and not of the plate, so moving the plate
 * means moving the row as well.
 */
#include "builders/dialogs/GiftDialogs.h"

#include "builders/dialogs/Dialog.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "records/GiftKind.h"

using engine::Node;

namespace {

/// Where the icon and the amount stand in the gift's row.
struct Columns {
    float icon;
    float amount;
};
constexpr Columns BesideOneButton{-110, 30};
// The second button stands at x 80 on the plate, so the icon moves 70 and the amount 80 further to
// the left.
constexpr Columns BesideTwoButtons{-180, -50};

/// The plate, for the buttons; the title comes first.
Node& addPlate(const Dialog& dialog)
{
    return *addSprite(dialog.frame, "dlg_completed_border1.png", centered(0, -50));
}

Node& addOfferPlate(const Dialog& dialog, bool offered)
{
    addLocalizedText(dialog.frame, FontId::Title, offered ? "watch_ads" : "reward", centered(0, 100));
    // The cross is made in either case, so `DialogId::No` is registered even when it cannot be
    // seen.
    dialog.addCloseButton(-20, -20, DialogId::No)->setVisible(offered);
    return addPlate(dialog);
}

Node& addRow(const Dialog& dialog)
{
    return *addGroup(dialog.frame, centered(-20, -50));
}

void fillRow(Node& row, int kind, int amount, Columns columns)
{
    const bool gold = kind == GiftKind::Gold;
    addSprite(row, gold ? "icon_gold.png" : "icon_ruby.png", at(columns.icon, 0).scaled(gold ? 1 : 0.5F));
    addText(row, FontId::Body, libp::make_str("+%0", amount), at(columns.amount, 0));
}

/// Comes after the buttons: the league and the kind are checked only once they are made.
void addFloatingGift(const Dialog& dialog, int league, int kind, Columns columns)
{
    const auto amounts = AppConst::ValueFloatingGift(league);
    Node& row = addRow(dialog);
    // fillRow() draws whatever is not gold as rubies, so any other kind has to be stopped before
    // it gets there.
    if (kind != GiftKind::Gold && kind != GiftKind::Ruby)
        throw libp::error("NodeBuilder::createFloatingGiftDialog() type is not valid.");
    fillRow(row, kind, amounts.at(kind), columns);
}

void addOkButton(const Dialog& dialog, int id, Node& plate)
{
    addSprite(*dialog.add(id, plate, createNoticeButton(), centered(190, 0)), "icon_action_ok.png");
}

// The caption is shown as it stands, not looked up as a text key, and shrinks with the button to
// 0.7 * 0.8 = 0.56.
void addVideoButton(const Dialog& dialog, int id, Node& plate, float x, const char* caption)
{
    Button* button = dialog.add(id, plate, createNoticeButton(), centered(x, 15).scaled(0.8F));
    addSprite(*button, "play_clear_ad_icon.png", centered(-2, 0).scaled(0.8F));
    addText(*button, FontId::Body, caption, centered(0, -75).scaled(0.7F));
}

} // namespace

Panel* NodeBuilder::createFloatingGiftDialog(int league, int kind, bool offered)
{
    const Dialog dialog(Dialog::AlertFrame);
    addOkButton(dialog, DialogId::Yes, addOfferPlate(dialog, offered));
    addFloatingGift(dialog, league, kind, BesideOneButton);
    return &dialog.panel;
}

Panel* NodeBuilder::createFloatingGiftDialog2(int league, int kind, bool offered)
{
    const Dialog dialog(Dialog::AlertFrame);
    Node& plate = addOfferPlate(dialog, offered);
    addVideoButton(dialog, DialogId::Yes, plate, 80, "AD1");
    addVideoButton(dialog, DialogId::SecondVideo, plate, 190, "AD2");
    addFloatingGift(dialog, league, kind, BesideTwoButtons);
    return &dialog.panel;
}

// Has no cross, and needs no check of the kind, which is fixed to rubies. The amount is shown as
// given.
Panel* NodeBuilder::createCurrencyExchangeResult(int rubies)
{
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "reward", centered(0, 100));
    addOkButton(dialog, DialogId::Close, addPlate(dialog));
    fillRow(addRow(dialog), GiftKind::Ruby, rubies, BesideOneButton);
    return &dialog.panel;
}

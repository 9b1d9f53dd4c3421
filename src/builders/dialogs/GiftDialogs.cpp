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
constexpr Columns BesideTwoButtons{-180, -50};

int giftSize(int league, int kind)
{
    const auto amounts = AppConst::ValueFloatingGift(league);
    if (kind != GiftKind::Gold && kind != GiftKind::Ruby)
        throw libp::error("NodeBuilder::createFloatingGiftDialog() type is not valid.");
    return amounts.at(kind);
}

/// Returns the plate, for the buttons. The title comes first.
Node& addGift(const Dialog& dialog, int kind, int amount, Columns columns)
{
    Node* plate = addSprite(dialog.frame, "dlg_completed_border1.png", centered(0, -50));

    const bool gold = kind == GiftKind::Gold;
    Node* row = addGroup(dialog.frame, centered(-20, -50));
    addSprite(*row, gold ? "icon_gold.png" : "icon_ruby.png", at(columns.icon, 0).scaled(gold ? 1 : 0.5F));
    addText(*row, FontId::Body, libp::make_str("+%0", amount), at(columns.amount, 0));
    return *plate;
}

Node& addFloatingGift(const Dialog& dialog, int league, int kind, bool offered, Columns columns)
{
    const int amount = giftSize(league, kind);
    addLocalizedText(dialog.frame, FontId::Title, offered ? "watch_ads" : "reward", centered(0, 100));
    dialog.addCloseButton(-20, -20, DialogId::No)->setVisible(offered);
    return addGift(dialog, kind, amount, columns);
}

void addOkButton(const Dialog& dialog, int id, Node& plate)
{
    addSprite(*dialog.add(id, plate, createNoticeButton(), centered(190, 0)), "icon_action_ok.png");
}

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
    addOkButton(dialog, DialogId::Yes, addFloatingGift(dialog, league, kind, offered, BesideOneButton));
    return &dialog.panel;
}

Panel* NodeBuilder::createFloatingGiftDialog2(int league, int kind, bool offered)
{
    const Dialog dialog(Dialog::AlertFrame);
    Node& plate = addFloatingGift(dialog, league, kind, offered, BesideTwoButtons);
    addVideoButton(dialog, DialogId::Yes, plate, 80, "AD1");
    addVideoButton(dialog, DialogId::SecondVideo, plate, 190, "AD2");
    return &dialog.panel;
}

Panel* NodeBuilder::createCurrencyExchangeResult(int rubies)
{
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "reward", centered(0, 100));
    addOkButton(dialog, DialogId::Close, addGift(dialog, GiftKind::Ruby, rubies, BesideOneButton));
    return &dialog.panel;
}

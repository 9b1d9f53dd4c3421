#include "builders/dialogs/SpecialOfferDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/effects/Effects.h"
#include "builders/effects/Motion.h"
#include "foundation/text/make_str.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"

using engine::Node;

namespace {

/// Whole hours, and the last hour in minutes from 60 to 1. An offer that has run out has 0 minutes left.
std::string timeLeftText(libp::TimeSpanByHours left)
{
    if (left.hours() > 0)
        return libp::make_str("%0%1", left.hours(), localized("hour_postfix"));
    return libp::make_str("%0%1", left.total() < 0 ? 0 : left.minutes() + 1, localized("minute_postfix"));
}

void addBadge(Node& frame)
{
    Node* badge = addGroup(frame, centered(235, -220));
    Node* back = addSprite(*badge, "event2_icon0_back.png", centered().scaled(0.9F));
    AniBuilder::playAnimationRotate(back, 0, 10'000, true);
    addSprite(*badge, "event2_icon0.png");
}

void addBuyButton(const Dialog& dialog, long long remainingMs)
{
    Button* button =
        dialog.add(special_offer::BuyButton, createButton("event2_btn_buy", {256, 126}), centered(0, -220));
    Node* caption = addSprite(*button, "event2_btn_buy_text.png", centered().scaled(0.9F));
    loopMotion(caption, 0, 1200, [caption](float ratio) {
        caption->setScale(motion::thereAndBack(ratio, 0.9F, 1.15F, motion::EaseInOut));
    });
    addText(*button, FontId::Small, timeLeftText(libp::TimeSpanByHours(remainingMs)),
            centered(-65, 48).anchored(engine::anchor::Left));
    addSprite(*button, "dlg_icon_time.png", centered(-80, 50));
}

} // namespace

Panel* NodeBuilder::createEvent2Dialog(long long remainingMs)
{
    const Dialog dialog(Dialog::PlayFrame);
    addSprite(dialog.frame, "event2_frame.png", centered(0, 10));
    addLocalizedText(dialog.frame, FontId::Title, "special_offer", centered(0, 220).scaled(0.9F));
    dialog.addCloseButton(-20, -20);
    addBadge(dialog.frame);
    addBuyButton(dialog, remainingMs);

    const auto [gold, rubies, itemsOfEachKind] = AppConst::ValueSpecialOffer();
    addNumber(dialog.frame, rubies, centered(-140, -116).anchored(engine::anchor::Left).scaled(0.7F));
    addNumber(dialog.frame, gold, centered(60, -116).anchored(engine::anchor::Left).scaled(0.7F));
    return &dialog.panel;
}

Panel* NodeBuilder::createSpecialOfferRewardDialog()
{
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "purchase_complete", centered(0, 90));
    dialog.addCloseButton(-30, -30);

    const auto [gold, rubies, itemsOfEachKind] = AppConst::ValueSpecialOffer();
    addPrize(dialog.frame, "icon_gold.png", centered(-150, 10), 150, gold);
    addPrize(dialog.frame, "icon_ruby.png", centered(80, 10).scaled(0.5F), 140, rubies);
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item) {
        const float x = 150 * static_cast<float>(item - StartingItem::First) - 245;
        addPrize(dialog.frame, AppConst::IconStartingItem(item).make_str(), centered(x, -70).scaled(0.9F),
                 100, itemsOfEachKind);
    }
    return &dialog.panel;
}

/*
 * Builds the dialog that sells the special offer and the one that lists its contents after the
 * purchase. Both read the amounts from `AppConst::ValueSpecialOffer`, so what is advertised and
 * what is confirmed agree. The offer dialog animates its badge and the caption of its buy button,
 * while its remaining time is written once, from the argument, and does not count down.
 */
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
    // Hours are rounded down and minutes up: 90 minutes left show as 1 hour, 20 and a half minutes
    // as 21.
    if (left.hours() > 0)
        return libp::make_str("%0%1", left.hours(), localized("hour_postfix"));
    return libp::make_str("%0%1", left.total() < 0 ? 0 : left.minutes() + 1, localized("minute_postfix"));
}

void addBadge(Node& frame)
{
    Node* badge = addGroup(frame, centered(235, -220));
    Node* back = addSprite(*badge, "event2_icon0_back.png", centered().scaled(0.9F));
    // Only the back turns. The icon is its sibling in the group, not its child, and so stays
    // upright.
    AniBuilder::playAnimationRotate(back, 0, 10'000, true);
    addSprite(*badge, "event2_icon0.png");
}

void addBuyButton(const Dialog& dialog, long long remainingMs)
{
    Button* button =
        dialog.add(special_offer::BuyButton, createButton("event2_btn_buy", {256, 126}), centered(0, -220));
    // Starts at 0.9, the scale at which the pulse below begins and ends, so the caption does not
    // jump when the loop starts.
    Node* caption = addSprite(*button, "event2_btn_buy_text.png", centered().scaled(0.9F));
    loopMotion(caption, 0, 1200, [caption](float ratio) {
        caption->setScale(motion::thereAndBack(ratio, 0.9F, 1.15F, motion::EaseInOut));
    });
    // The left end is fixed just right of the clock icon, so the text grows away from it.
    addText(*button, FontId::Small, timeLeftText(libp::TimeSpanByHours(remainingMs)),
            centered(-65, 48).anchored(engine::anchor::Left));
    addSprite(*button, "dlg_icon_time.png", centered(-80, 50));
}

/// A group of the frame that holds one part of the pack: its icon at the group's origin, and "+N" ending
/// `width` to the right of it.
void addPackPart(Node& frame, const std::string& icon, engine::Vec2 offset, float iconScale, float width,
                 int amount)
{
    Node* group = addGroup(frame, centered(offset.x, offset.y));
    addSprite(*group, icon, at(0, 0).scaled(iconScale));
    addText(*group, FontId::Body, libp::make_str("+%0", amount),
            at(width, 0).scaled(0.7F).anchored(engine::anchor::Right));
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

    // The names are bound by position, so their order must be that of the returned value; gold and
    // rubies swapped would still compile.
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
    addPackPart(dialog.frame, "icon_gold.png", {-150, 10}, 1, 150, gold);
    addPackPart(dialog.frame, "icon_ruby.png", {80, 10}, 0.5F, 140, rubies);
    // `Last` is included, so each kind of starting item gets an entry, all with the same amount.
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item) {
        // The first item stands at -245, the second at -95, and so on in steps of 150. That leaves
        // room for the text, which ends 100 to the right of its icon.
        const float x = 150 * static_cast<float>(item - StartingItem::First) - 245;
        addPackPart(dialog.frame, AppConst::IconStartingItem(item).make_str(), {x, -70}, 0.9F, 100,
                    itemsOfEachKind);
    }
    return &dialog.panel;
}

/*
 * Switches a price button between a price, a price with a duration, and a refusal that stands in
 * for both. The duration and the refusal are children of the button under fixed tags, while the
 * icon and the figure are looked up among the owner's marks on each call. An `UpgradeButton` thus
 * keeps no display state and can be made anew for every call. The countdown is independent of the
 * button and drives whatever callbacks it is given.
 */
#include "builders/dialogs/UpgradeButton.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "foundation/text/make_str.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "services/libgx/nodes.h"
#include "services/tasks/FrameTasks.h"

#include <array>

using engine::Node;

namespace {

constexpr int DurationTag = DisplayTag::Value;
constexpr int RefusalTag = DisplayTag::Badge;
// Within the duration
constexpr int LabelTag = 1;
constexpr int ClockTag = 2;

/// From the largest unit that is not 0 down to the seconds: "1h 0m 3s", or "1h" in the short form.
std::string makeRemainingTimeText(long long time, bool shortForm)
{
    struct Unit {
        long long count;
        const char* postfixKey;
    };
    const libp::TimeSpanByDays span(time);
    const std::array<Unit, 4> units{{{span.days(), "day_postfix"},
                                     {span.hours(), "hour_postfix"},
                                     {span.minutes(), "minute_postfix"},
                                     {span.seconds(), "second_postfix"}}};
    std::string text;
    for (const Unit& unit : units) {
        // Zeros are skipped only before the first unit shown, and seconds never are, so a time of
        // 0 still gives a text. 90000 ms gives 1 minute and 30 seconds, or just the minute in the
        // short form, which drops the rest without rounding.
        if (text.empty() && unit.count == 0 && &unit != &units.back())
            continue;
        text += libp::make_str(text.empty() ? "%0%1" : " %0%1", unit.count, localized(unit.postfixKey));
        if (shortForm)
            break;
    }
    return text;
}

/// Where a caption ends, above the plate's right corner.
Place captionEnd(const Node& button)
{
    const engine::Size size = button.getContentSize();
    return at(size.width - 40, size.height - 30).anchored(engine::anchor::BottomRight);
}

Node* addDuration(Node& button)
{
    Node* duration = addGroup(button, captionEnd(button).tagged(DurationTag));
    const Place end = at(0, 0).anchored(engine::anchor::BottomRight);
    // Label and clock both start at the group's origin; `showDuration` moves the clock once the
    // text has a width.
    addText(*duration, FontId::Small, "", end.tagged(LabelTag));
    addSprite(*duration, "dlg_icon_time.png", end.tagged(ClockTag));
    return duration;
}

} // namespace

UpgradeButton::UpgradeButton(Button& button, InteractiveNode& owner, int index)
    : button(button), owner(owner), iconId(DialogId::CurrencyIcon + index),
      priceId(DialogId::PriceLabel + index)
{
}

void UpgradeButton::showPrice(int price, bool running) const
{
    // A refusal is what switched touches off, so they are switched on again only if one is found.
    // Otherwise the touch state is left alone.
    if (button.getChildByTag(RefusalTag)) {
        button.removeChildByTag(RefusalTag);
        button.setTouchable(true);
    }
    const PriceLook& look = running ? RubyPrice : GoldPrice;
    // The icon and the figure may have been hidden by a refusal; replacing them is what brings
    // them back.
    replaceMarkedNode(owner, iconId, createSprite(look.icon));
    marked(owner, iconId).setScale(look.iconScale);
    // The figure keeps the size of the button it was built on, also when the currency changes.
    replaceMarkedNode(owner, priceId, createNumber(price));
}

void UpgradeButton::setPrice(int price) const
{
    // During a refusal the figure changes but stays hidden.
    marked<IFontLabel>(owner, priceId).setTextFromUtf8(std::to_string(price));
}

void UpgradeButton::showDuration(long long time, bool shortForm) const
{
    if (time < 0) {
        hideDuration();
        return;
    }
    // A countdown comes here on every frame, so the nodes are kept.
    Node* duration = button.getChildByTag(DurationTag);
    if (!duration)
        duration = addDuration(button);
    // The cast relies on `addDuration` having put a font label under this tag.
    auto* label = static_cast<IFontLabel*>(duration->getChildByTag(LabelTag));
    label->setTextFromUtf8(makeRemainingTimeText(time, shortForm));
    // The label ends at 0 and grows to the left, so the clock must follow its width. At a width of
    // 80 the clock's right edge is at -70, overlapping the label by 10.
    duration->getChildByTag(ClockTag)->setPosition({10 - label->getContentSize().width, -12});
}

void UpgradeButton::hideDuration() const
{
    button.removeChildByTag(DurationTag);
}

void UpgradeButton::showTopLevel() const
{
    Node* refusal = libgx::createPlaceHolder(button.getContentSize());
    addLocalizedText(*refusal, FontId::Small, "max");
    showRefusal(refusal);
}

void UpgradeButton::showPlanetRequired(int planet) const
{
    Node* refusal = libgx::createPlaceHolder(button.getContentSize());
    addPlanetRequirement(*refusal, planet);
    showRefusal(refusal);
}

void UpgradeButton::showRefusal(Node* refusal) const
{
    // The icon and the figure are hidden rather than removed, because `showPrice` and `setPrice`
    // still look them up by their marks. A second refusal replaces the first.
    button.setTouchable(false);
    marked(owner, iconId).setVisible(false);
    marked(owner, priceId).setVisible(false);
    hideDuration();
    replaceChild(button, RefusalTag, refusal);
}

void addPlanetRequirement(Node& plate, int planet)
{
    // Planet 3 is looked up under "planet3_name".
    addLocalizedText(plate, FontId::SmallRed, libp::make_str("planet%0_name", planet));
    addText(plate, FontId::Small, libp::make_str("%0:", localized("move_on")), captionEnd(plate));
}

void startUpgradeCountdown(Node& owner, int tag, long long remaining,
                           const std::function<void(long long)>& tick, const std::function<void()>& finish)
{
    // The end is fixed once, so slow or missed frames do not stretch the countdown. The callbacks
    // are copied and may outlive the caller's. If `remaining` is 0 or less, the first step
    // finishes without a tick.
    const auto step = [end = libp::now() + remaining, tick, finish](DependentRepeatTaskContext task) {
        if (const long long left = end - libp::now(); left > 0) {
            tick(left);
            return;
        }
        // The task is ended before `finish` runs, since `finish` may remove this node or start
        // another countdown under the same tag.
        task.terminate();
        finish();
    };
    replaceChild(owner, tag, DependentRepeatTask::createLoop(0, 0, step));
}

/*
 * Builds the shop: a balance, and for each department a tab and a page with a sideways list of
 * cards. Tabs do not switch pages themselves but send `SelectTab`, whose handler sets the state of
 * all tabs and pages together. Buy buttons get no click handler here; they are marked on the
 * dialog under fixed ids, so that a caller can find them. The free ruby pack has a countdown of
 * its own, which locks its button and rewrites the label until the time in the settings is
 * reached.
 */
#include "builders/dialogs/ShopDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "foundation/time/Clock.h"
#include "foundation/time/TimeSpan.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "services/AudioHandle.h"
#include "services/Sounds.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/DependentRepeatTask.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/ScrollView.h"

using namespace shop_dialog;
using engine::Node;
using libp::make_str;
namespace anchor = engine::anchor;

namespace {

// Pages take their height from this too, so a card fills its page from top to bottom.
constexpr engine::Size CardSize{266, 342};
constexpr const char* CardFrame = "dlg_shop_frame_item.png";

/// A page's sideways list of cards, from the page's left edge.
class Shelf {
public:
    // The strip is as wide as all its cards: seven ruby packs make 7 x 266 = 1862, more than the
    // page's 980, so the list scrolls. `cards` must match the number of `add` calls, or the strip
    // ends too early or too late.
    Shelf(Panel& dialog, Panel& page, int cards, int firstButtonId)
        : dialog(dialog), strip(*Node::create()), firstButtonId(firstButtonId)
    {
        strip.setContentSize({CardSize.width * static_cast<float>(cards), CardSize.height});
        list = place(page, ScrollView::create(page.getContentSize(), &strip, {}),
                     at(0, 0).anchored(anchor::BottomLeft));
        page.addInteractiveNode(PageList, list);
    }

    // Registers the button twice: with the list, for touches, and with the dialog as a mark, for
    // lookup by id. `index` sets both ids and the card's place, so it must be unique within the
    // shelf.
    void add(int index, Node* card, Button* button)
    {
        place(strip, card, at(CardSize.width * static_cast<float>(index), 0).anchored(anchor::BottomLeft));
        list->addInteractiveNode(FirstListButton + index, button);
        dialog.addMarkedNode(firstButtonId + index, button);
    }

private:
    // The shelf only refers to these nodes, so it can be a local helper that is gone once the page
    // is filled.
    Panel& dialog;
    Node& strip;
    ScrollView* list = nullptr;
    int firstButtonId;
};

Node& addShowcase(Node& card)
{
    return *addSprite(card, "dlg_shop_frame_icon.png", centered(0, 20));
}

// The total is split in two: a pack of 120 with a bonus of 20 reads "100" and a smaller "+20".
void addRubyAmount(Node& card, int pack)
{
    const int bonus = AppConst::ValueRubyRetainBonus(pack);
    Node& line = *addGroup(card, centered(pack < 3 ? 15 : -10, 125));
    addSprite(line, "icon_ruby.png", at(-50, 0).scaled(0.3F));
    const Node* amount =
        addNumber(line, AppConst::ValueRubyRetain(pack) - bonus,
                  at(pack == FreeRubyPack ? -10 : -25, 0).scaled(0.6F).anchored(anchor::Left));
    // The content size ignores the scale, hence the factor 0.6. In a paid pack the amount starts
    // at -25: at a width of 100 it ends at 35, and the bonus starts at 40.
    if (bonus > 0)
        addText(line, FontId::Small, make_str("+%0", bonus),
                at(amount->getContentSize().width * 0.6F - 20, 10).scaled(0.8F).anchored(anchor::Left));
}

void addRubyPicture(Node& card, int pack)
{
    Node& showcase = addShowcase(card);
    Node& picture = *addSprite(showcase, rubyPackPicture(pack));
    if (pack == FreeRubyPack) {
        constexpr float Scale = 0.7F;
        picture.setScale(Scale);
        // The caption is a child of the shrunken picture, so it is enlarged by the inverse to come
        // out at its normal size.
        addLocalizedText(picture, FontId::Small, "watch_ads", centered(0, -80).scaled(1 / Scale));
    } else if (AppConst::ValueRubyRetainBonus(pack) > 0) {
        // File numbers start at 0 with the first paid pack, so pack 3 uses
        // `dlg_shop_ruby2_ex.png`.
        addSprite(showcase, make_str("dlg_shop_ruby%0_ex.png", pack - 1), centered(0, -50));
    }
}

Button* createRubyButton(int pack)
{
    // The free pack has to leave before its price is looked up.
    if (pack == FreeRubyPack)
        return NodeBuilder::createPurchaseButtonFree();
    Button* button = NodeBuilder::createPurchaseButtonCash(AppConst::CostRuby(pack));
    // In Korean the text of the finished label is replaced, so its place, scale and mark stay as
    // they were.
    if (AppConf::instance()->locale() == "ko")
        marked<IFontLabel>(*button, DialogId::PriceLabel).setTextFromUtf8(AppConst::CostRubyKo(pack));
    return button;
}

// Positive while the free pack is locked; zero or less once it can be taken.
long long freePackWait()
{
    return AppConf::instance()->last_freeruby() - libp::now();
}

/// Whole minutes, and the last minute in seconds from 60 to 1.
std::string waitText(libp::TimeSpanByMinutes wait)
{
    if (wait.minutes() > 0)
        return make_str("%0%1", wait.minutes(), localized("minute_postfix"));
    // Adding 1 keeps the text from reading 0 while the wait still runs: 59.5 seconds show as 60,
    // and the last half second as 1. The wait must be positive.
    return make_str("%0%1", wait.seconds() + 1, localized("second_postfix"));
}

/// In place of the label that the button shows, at its centre.
void showPrice(Button& button, IFontLabel* label)
{
    if (Node* shown = button.getMarkedNode(DialogId::PriceLabel))
        shown->removeFromParent();
    // The old mark is dropped before the new label takes the same id, so that the next call finds
    // the label now shown and not the removed one.
    button.removeMarkedNode(DialogId::PriceLabel);
    button.addMarkedNode(DialogId::PriceLabel, place(button, label));
}

/// Each frame builds the label anew, from the setting and the clock, until the wait is over.
void startCountdown(Button& button)
{
    // Locked at once, before the first tick. The tick that finds the wait over unlocks the button
    // and ends the task.
    button.setTouchable(false);
    const auto tick = [&button](DependentRepeatTaskContext task) {
        const long long wait = freePackWait();
        if (wait > 0) {
            showPrice(button,
                      NodeBuilder::buildTextNode(FontId::Small, waitText(libp::TimeSpanByMinutes(wait))));
            return;
        }
        IFontLabel* available = NodeBuilder::buildLocalizedTextNode(FontId::Body, "free");
        // Set on the label itself, because `showPrice` places it without a scale.
        available->setScale(0.8F);
        showPrice(button, available);
        button.setTouchable(true);
        task.terminate();
    };
    // The task is placed on the button that it captures by reference, so the two belong together.
    place(button, DependentRepeatTask::createLoop(0, 0, tick), at(0, 0));
}

void fillRubyPage(Panel& dialog, Panel& page)
{
    Shelf shelf(dialog, page, RubyPackCount, FirstRubyButton);
    for (int pack = 0; pack < RubyPackCount; ++pack) {
        Node* card = createSprite(CardFrame);
        addRubyAmount(*card, pack);
        addRubyPicture(*card, pack);
        shelf.add(pack, card, place(*card, createRubyButton(pack), centered(0, -105)));
    }

    // Can be looked up only after the loop, which has marked the button through the shelf.
    Button* freeButton = &marked<Button>(dialog, FirstRubyButton + FreeRubyPack);
    addCommand(dialog, StartCountdown, [freeButton] { startCountdown(*freeButton); });
    // If the free pack is ready, the button stays as built, touchable and labelled as free.
    if (freePackWait() > 0)
        sendCommand(dialog, StartCountdown);
}

struct FuelCard {
    std::string title;
    std::string description;
    int rubies;
};

// The order must follow the numbers of `FuelOffer`, because the index also picks the picture and
// the button id. With a tank of 5, the second card offers 5 fuel and the third reads 5 -> 6.
std::array<FuelCard, FuelOffer::Count> fuelOffers(int tank)
{
    const std::string fuel = localized("fuel");
    return {{
        {localized("watch_ads"), make_str("%0 %1", Fuel::PerVideo, fuel),
         AppConst::CostFuel(FuelOffer::Video)},
        {localized("full_set_of_fuels"), make_str("%0 %1", tank, fuel), AppConst::CostFullTank(tank)},
        {make_str("%0 +1", localized("max_fuel")), make_str("%0 %1 -> %2", localized("max"), tank, tank + 1),
         AppConst::CostFuel(FuelOffer::LargerTank)},
    }};
}

/// The whole card is the button; the price on it only looks like one.
Button* createFuelCard(int index, const FuelCard& offer)
{
    Button* card = createPictureButton(CardFrame);
    addText(*card, FontId::Small, offer.title, centered(0, 130));
    Node& showcase = addShowcase(*card);
    addSprite(showcase, fuelOfferPicture(index), centered(0, 10).scaled(0.8F));
    addText(showcase, FontId::Small, offer.description, centered(0, -60));
    // A cost of 0 rubies is what makes an offer look free.
    Button* price = offer.rubies == 0 ? NodeBuilder::createPurchaseButtonFree()
                                      : NodeBuilder::createPurchaseButtonRuby(offer.rubies);
    place(*card, price, centered(0, -105));
    return card;
}

void fillFuelPage(Panel& dialog, Panel& page)
{
    // The tank size is read once, so the texts and prices stay as they are if it grows while the
    // dialog is open.
    const auto offers = fuelOffers(VolatileData::instance()->localuser().fuel_max());
    Shelf shelf(dialog, page, FuelOffer::Count, FirstFuelButton);
    for (int index = 0; index < FuelOffer::Count; ++index) {
        Button* card = createFuelCard(index, offers.at(index));
        // The card is passed as its own button, so a touch anywhere on it counts.
        shelf.add(index, card, card);
    }
}

struct Department {
    ShopTab tab;
    const char* titleKey;
    void (*fill)(Panel& dialog, Panel& page);
};

// Ids and tab positions come from the `tab` value, not from the order of this table, which sets
// only the order of building.
constexpr Department Departments[]{
    {ShopTab::Rubies, "goldstone", fillRubyPage},
    {ShopTab::Fuel, "fuel", fillFuelPage},
};

void addTab(const Dialog& dialog, const Department& department)
{
    const int index = static_cast<int>(department.tab);
    Node* selected = createSprite("dlg_shop_btn_tab_on.png");
    // The selected picture gives the size of the button and the step from one tab to the next.
    const engine::Size size = selected->getContentSize();
    PushButton* button = PushButton::create(true, size, selected, createSprite("dlg_shop_btn_tab_off.png"));
    dialog.add(FirstTab + index, button, at(230 + size.width * static_cast<float>(index), 540));
    addLocalizedText(*button, FontId::Title, department.titleKey, centered().scaled(0.35F));
    button->on_pressed += [panel = &dialog.panel, tab = department.tab](PushButton*) {
        // Goes through the command, so a click and a caller's own `SelectTab` have the same
        // effect.
        sendCommand(*panel, SelectTab, tab);
        AudioHandle::instance()->playEffect(Sound::ShopTab.make_str());
    };
}

void addPage(const Dialog& dialog, const Department& department)
{
    const int index = static_cast<int>(department.tab);
    Panel* page = dialog.add(FirstPage + index, Panel::create({980, CardSize.height}), centered(0, -100));
    page->setVisible(false);
    department.fill(dialog.panel, *page);
}

// Goes through all departments, so exactly one page is left visible. Each tab and page must
// already be marked.
void selectTab(const Panel& dialog, ShopTab tab)
{
    for (const Department& department : Departments) {
        const int index = static_cast<int>(department.tab);
        const bool selected = department.tab == tab;
        marked<PushButton>(dialog, FirstTab + index).setChecked(selected);
        auto& page = marked<Panel>(dialog, FirstPage + index);
        page.setVisible(selected);
        // Touches are switched along with visibility, as the pages lie in the same place and a
        // hidden one must not answer for the one shown.
        page.setTouchable(selected);
    }
}

// The balance is blank until `SetRubies` is sent. Its left edge is fixed beside the icon, so
// longer numbers grow to the right.
void addBalance(const Dialog& dialog)
{
    addSprite(dialog.frame, "icon_ruby.png", at(150, 465).scaled(0.5F));
    Node* holder = addGroup(dialog.frame, at(210, 465));
    addCommand(dialog.panel, SetRubies, [holder](int rubies) {
        replaceChild(*holder, DisplayTag::Value, createNumber(rubies), at(0, 0).anchored(anchor::Left));
    });
}

} // namespace

std::string shop_dialog::rubyPackPicture(int pack)
{
    // The free pack has a picture of its own, so pack 1 is the first numbered one,
    // `dlg_shop_ruby0.png`.
    return pack == FreeRubyPack ? "icon_ruby.png" : make_str("dlg_shop_ruby%0.png", pack - 1);
}

std::string shop_dialog::fuelOfferPicture(int offer)
{
    return make_str("dlg_shop_fuel%0.png", offer);
}

Panel* NodeBuilder::createShopDialog()
{
    const Dialog dialog(Dialog::LargeFrame);
    addLocalizedText(dialog.frame, FontId::Title, "shop",
                     at(dialog.frame.getContentCenter().x, 610).scaled(0.85F));
    dialog.addCloseButton(-30, -30);
    addSprite(dialog.frame, "dlg_shop_frame_page.png", centered(0, -69));
    addBalance(dialog);
    for (const Department& department : Departments)
        addTab(dialog, department);
    for (const Department& department : Departments)
        addPage(dialog, department);
    addCommand(dialog.panel, SelectTab, [panel = &dialog.panel](ShopTab tab) { selectTab(*panel, tab); });
    return &dialog.panel;
}

/*
 * Builds a scrolling list with one row per valid outfit, and brings single rows up to date on
 * command. Nodes that change later are marked on their row, and the rows on the list, so that
 * `RefreshOutfit` can find them again and redraw them from the level in the user's record. That
 * level decides what a row shows: below 0 the outfit is locked and for sale, from 0 it can be worn
 * and upgraded, and at the top level "max" replaces the offer. The check buttons are collected in
 * row order and joined in one group, which starts at the worn outfit.
 */
#include "builders/dialogs/OutfitPickDialog.h"

#include "builders/board/OutfitNodes.h"
#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/OutfitParts.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/PushButtonGroup.h"
#include "ui/widgets/ScrollViewIndicator.h"

#include <algorithm>

using engine::Node;
using namespace outfit_pick;

namespace {

constexpr engine::Size ViewSize{1040, 500};
constexpr float RowPitch = 120;
constexpr float StatsY = 37;
constexpr float StatScale = 0.4F;

/// From the row's left edge, and `dy` above its middle. The node is anchored at its left end.
Place inRow(const Node& row, float x, float dy)
{
    return at(x, row.getContentCenter().y + dy).anchored(engine::anchor::Left);
}

// The text is a child of the icon, which is itself drawn at `StatScale`: 2 * 0.4 gives 0.8 on the
// row, and the offset of 140 becomes 56.
Node* addStatLabel(Node& icon, const std::string& text)
{
    return addText(icon, FontId::Body, text, inRow(icon, 140, 0).scaled(2));
}

// Node and mark must go together, or a later lookup would find a node that has left the row. The
// id may be unused, as it is when a row is first built.
void unmarkAndRemove(Panel& row, int id)
{
    if (Node* node = row.getMarkedNode(id))
        node->removeFromParent();
    row.removeMarkedNode(id);
}

void showBadge(Panel& row, int id, const OutfitAttribute& attribute, float x)
{
    // Clearing first lets one call serve to build a badge, to replace it, and to take it away when
    // the attribute is `None`.
    unmarkAndRemove(row, id);
    if (attribute.type == OutfitAttributeType::None)
        return;
    const OutfitStat stat = OutfitStat::of(attribute);
    Node* badge = addSprite(row, stat.icon, at(x, StatsY).scaled(StatScale));
    addStatLabel(*badge, stat.text);
    row.addMarkedNode(id, badge);
}

void showBadges(Panel& row, const OutfitData& data)
{
    showBadge(row, outfit_row::FirstBadge, data.attribute1, 320);
    showBadge(row, outfit_row::SecondBadge, data.attribute2, 460);
}

void addStats(Panel& row, const OutfitData& data)
{
    const OutfitStat life = OutfitStat::life(data);
    Node* lifeIcon = addSprite(row, life.icon, at(175, StatsY).scaled(StatScale));
    // The label is marked here, not the icon, because a refresh rewrites this text in place. A
    // badge is rebuilt whole, since its icon depends on the attribute.
    row.addMarkedNode(outfit_row::HitPoints, addStatLabel(*lifeIcon, life.text));
    showBadges(row, data);
    if (data.revival)
        addSprite(row, "icon_skill_revive.png", at(620, StatsY).scaled(StatScale));
}

void addCheckButton(Panel& row, ScrollView& list, int index, bool owned)
{
    Node* plate = addSprite(row, "dlg_outfit_checkbox.png", at(-40, row.getContentCenter().y));
    PushButton* check =
        PushButton::create(true, {80, 80}, createSprite("dlg_icon_check.png"), Node::create());
    // The button is known twice: to the list by its row number, and to the row under a fixed mark,
    // by which `refreshRow` and `addRows` find it.
    row.addMarkedNode(outfit_row::CheckButton, addControl(list, FirstCheckButton + index, *plate, check));
    if (!owned) {
        row.addMarkedNode(outfit_row::Lock, addSprite(*check, "dlg_icon_lock.png"));
        // Keeps an outfit that is not owned from being picked; `refreshRow` undoes this together
        // with the lock.
        check->setTouchable(false);
    }
}

void showTopLevel(Button& priceButton)
{
    // The button may have been in use until the last upgrade, so touches have to be switched off
    // here and not just left off at creation.
    priceButton.setTouchable(false);
    replaceChild(priceButton, DisplayTag::Value, NodeBuilder::buildLocalizedTextNode(FontId::Small, "max"));
}

/// Any level below 0 is an outfit that the player does not own.
bool isOwned(int level)
{
    return level >= 0;
}

/// What the step after `level` is called and what it costs.
void showOffer(Panel& row, int outfit, int level)
{
    // The old price and caption go first, so the same call serves a new row and a refresh. The row
    // must already have its `PriceButton` marked, since the price is put on it.
    unmarkAndRemove(row, outfit_row::Price);
    unmarkAndRemove(row, outfit_row::Caption);
    // An owned outfit at level 2 asks for the price of level 3; one at -1, or any other negative
    // level, asks for level 0.
    row.addMarkedNode(outfit_row::Price, addOutfitPrice(marked<Button>(row, outfit_row::PriceButton), outfit,
                                                        isOwned(level) ? level + 1 : 0));
    row.addMarkedNode(outfit_row::Caption,
                      addLocalizedText(row, FontId::Small, isOwned(level) ? "upgrade" : "buy",
                                       inRow(row, 880, 34).anchored(engine::anchor::Right)));
}

void addPriceButton(Panel& row, ScrollView& list, int index, int outfit, int level)
{
    Button* button =
        addControl(list, FirstPriceButton + index, row, createOutfitButton(), inRow(row, 660, -15));
    // A row built at the top level gets none of the price marks. `refreshPrice` relies on this to
    // tell that it has nothing to change.
    if (level >= AppConst::MaxOutfitLevel) {
        showTopLevel(*button);
        return;
    }
    // Marked before `showOffer`, which looks it up.
    row.addMarkedNode(outfit_row::PriceButton, button);
    row.addMarkedNode(outfit_row::CurrencyIcon, addOutfitCurrency(*button, outfit));
    showOffer(row, outfit, level);
}

Panel* createOutfitRow(ScrollView& list, int index, int outfit, int level)
{
    Node* frame = createSprite("dlg_outfit_frame.png");
    Panel* row = Panel::create(frame->getContentSize());
    place(*row, frame);
    // Rows are marked by outfit, while the buttons are numbered by index, because `RefreshOutfit`
    // is given an outfit and not a row.
    list.addMarkedNode(FirstOutfitRow + outfit, row);

    addCheckButton(*row, list, index, isOwned(level));
    Node* plate = addSprite(*row, "dlg_outfit_portrait.png", inRow(*row, -8, 0));
    place(*plate, NodeBuilder::createMergedPortrait(outfit), centered(0, -2).scaled(0.7F));
    addLocalizedText(*row, FontId::Body, libp::make_str("outfit%0_name", outfit),
                     inRow(*row, 150, 20).scaled(0.6F));
    addControl(list, FirstHelpButton + index, *row, createPictureButton("dlg_icon_question.png"),
               inRow(*row, 574, 28));
    addStats(*row, AppConst::MakeOutfitData(outfit, level));
    addPriceButton(*row, list, index, outfit, level);
    return row;
}

void refreshPrice(Panel& row, int outfit, int level)
{
    if (level < AppConst::MaxOutfitLevel) {
        showOffer(row, outfit, level);
    } else if (auto* button = row.getMarkedNode<Button>(outfit_row::PriceButton)) {
        // The nodes are hidden but stay marked, so another refresh at the top level still finds
        // them.
        for (const int id : {outfit_row::Caption, outfit_row::Price, outfit_row::CurrencyIcon})
            marked(row, id).setVisible(false);
        showTopLevel(*button);
    }
}

void refreshRow(Panel& row, int outfit, int level)
{
    // Any owned level unlocks the row, not only the purchase's level 0: the record is shared with the
    // server's replies and may have moved on by more than one step, and a lock must never stay on an outfit
    // that is owned.
    if (isOwned(level)) {
        marked<PushButton>(row, outfit_row::CheckButton).setTouchable(true);
        unmarkAndRemove(row, outfit_row::Lock);
    }
    refreshPrice(row, outfit, level);
    const OutfitData data = AppConst::MakeOutfitData(outfit, level);
    marked<IFontLabel>(row, outfit_row::HitPoints).setTextFromUtf8(OutfitStat::life(data).text);
    showBadges(row, data);
}

ScrollView& addList(const Dialog& dialog)
{
    Node* content = Node::create();
    content->setContentSize({ViewSize.width, RowPitch * Outfit::Count});
    // The offset brings the top of the content to the top of the view. Five rows, for example,
    // would be 600 high and start at 500 - 600 = -100.
    ScrollView* list = ScrollView::create(ViewSize, content, {0, ViewSize.height - RowPitch * Outfit::Count});
    dialog.add(List, list, centered(0, -50));
    // Comes after the list is added, because the bar takes its position from the list's. At 506
    // from the middle it lies just within the view's half width of 520.
    place(dialog.frame,
          ScrollViewIndicator::create(list, {255, 255, 255, 128}, libp::Orientation::Vertical,
                                      {4, ViewSize.height}),
          at(list->getPosition() + engine::Vec2{506, 0}));
    return *list;
}

/// Returns their check buttons.
std::vector<PushButton*> addRows(ScrollView& list, LocalUserDataBaseRef<true> user)
{
    std::vector<PushButton*> checks;
    for (int index = 0; index < Outfit::Count; ++index) {
        const int outfit = AppConst::ListOutfitValid().at(index);
        Panel* row = createOutfitRow(list, index, outfit, user.outfit().get(outfit));
        // Heights count upwards but row 0 belongs at the top, so the index is reversed: the last
        // row starts at -5, the one above it at 115.
        const float bottom = static_cast<float>(Outfit::Count - 1 - index) * RowPitch - 5;
        place(*list.getContentNode(), row, at(100, bottom).anchored(engine::anchor::BottomLeft));
        // The order matters: the group's index is a position in this vector, and so a row number.
        checks.push_back(&marked<PushButton>(*row, outfit_row::CheckButton));
    }
    return checks;
}

// The group counts rows, not outfits, so the worn outfit is looked up in the same list that
// `addRows` follows.
int rowOf(int outfit)
{
    const auto& outfits = AppConst::ListOutfitValid();
    const auto* found = std::ranges::find(outfits, outfit);
    if (found == outfits.end())
        throw libp::error("NodeBuilder::createOutfitPickDialog() selected_idx is not solved.");
    return static_cast<int>(found - outfits.begin());
}

} // namespace

Panel* NodeBuilder::createOutfitPickDialog(LocalUserDataBaseRef<true> user, int worn)
{
    const Dialog dialog(Dialog::LargeFrame);
    addLocalizedText(dialog.frame, FontId::Title, "outfit",
                     at(dialog.frame.getContentCenter().x, 620).scaled(0.85F));
    dialog.addCloseButton(-40, -40);
    ScrollView& list = addList(dialog);
    const std::vector<PushButton*> checks = addRows(list, user);
    dialog.panel.addMarkedNode(WornGroup,
                               dialog.panel.addChild(PushButtonGroup::create(true, rowOf(worn), checks)));
    // The command outlives this function, so it must not refer to `dialog` or `user` on the stack.
    // It holds its own copy of the record reference, through which it reads the level at the time
    // of the command, and refers to the list, which is part of the panel.
    addCommand(dialog.panel, RefreshOutfit, [user, &list](int outfit) {
        refreshRow(marked<Panel>(list, FirstOutfitRow + outfit), outfit, user.outfit().get(outfit));
    });
    return &dialog.panel;
}

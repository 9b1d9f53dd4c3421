#include "builders/dialogs/UpgradePlayerDialog.h"

#include "builders/board/OutfitNodes.h"
#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/OutfitParts.h"
#include "foundation/text/make_str.h"

#include <functional>

using engine::Node;

namespace {

/// An empty line, the `index`th from the top of `count`.
Node& addStatLine(Node& content, std::size_t index, std::size_t count)
{
    constexpr float Heights[3][3]{{0}, {40, -40}, {70, 0, -70}};
    return *addGroup(content, at(0, Heights[count - 1][index]));
}

/// The hit points and each attribute that the outfit has now, beside the same at the next level: the next
/// level's values are read in the slots of the attributes that the outfit has now.
Node* createUpgradePlayerContent(const OutfitData& current, const OutfitData& next)
{
    OutfitData paired = next;
    paired.attribute1 = {current.attribute1.type, next.attribute1.value};
    paired.attribute2 = {current.attribute2.type, next.attribute2.value};
    const std::vector<OutfitStat> before = listOutfitStats(current);
    const std::vector<OutfitStat> after = listOutfitStats(paired);
    Node* content = Node::create();
    for (std::size_t i = 0; i < before.size(); ++i) {
        Node& line = addStatLine(*content, i, before.size());
        addSprite(line, before[i].icon, at(0, 0).scaled(0.6F));
        addText(line, FontId::Body, before[i].text, at(40, -10).anchored(engine::anchor::Left).scaled(0.6F));
        addSprite(line, "dlg_upgp_arrow.png", at(115, 0));
        addText(line, FontId::Body, after[i].text, at(140, 0).anchored(engine::anchor::Left));
    }
    return content;
}

Node* createBuyPlayerContent(const OutfitData& offered)
{
    Node* content = Node::create();
    const std::vector<OutfitStat> stats = listOutfitStats(offered);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        Node& line = addStatLine(*content, i, stats.size());
        addSprite(line, stats[i].icon, at(20, 0).scaled(0.6F));
        addText(line, FontId::Body, stats[i].text, at(210, 0).anchored(engine::anchor::Right));
    }
    return content;
}

void addPriceButton(const Dialog& dialog, const OutfitData& offered, const char* captionKey)
{
    Button* button = dialog.add(DialogId::Yes, createOutfitButton(), docked(Dock::Bottom, 0, 40));
    addOutfitCurrency(*button, offered.outfit);
    addOutfitPrice(*button, offered.outfit, offered.level);
    const engine::Size size = button->getContentSize();
    addLocalizedText(*button, FontId::Small, captionKey,
                     at(size.width - 30, size.height - 30).anchored(engine::anchor::BottomRight));
}

/// `shown` is the outfit in the portrait, `priced` what the price button pays for. The comparison and the
/// question are made in their turn, after the price.
Panel* createOffer(const OutfitData& shown, const OutfitData& priced, const char* actionKey,
                   const std::function<Node*()>& makeContent,
                   const std::function<IFontLabel*()>& makeQuestion)
{
    const Dialog dialog(Dialog::PlayFrame);
    addLocalizedText(dialog.frame, FontId::Title, actionKey, centered(0, 220));
    dialog.addCloseButton(-20, -20);
    addPriceButton(dialog, priced, actionKey);

    Node* plate = addSprite(dialog.frame, "dlg_upgp_frame0.png", centered(0, 30));
    place(*plate, makeContent());
    Node* portraitPlate = addSprite(*plate, "dlg_upgp_frame1.png", centered(-134, 0));
    place(*portraitPlate, NodeBuilder::createMergedPortrait(shown.outfit));
    place(dialog.frame, makeQuestion(), centered(0, -120).scaled(0.6F));
    return &dialog.panel;
}

} // namespace

Panel* NodeBuilder::createUpgradePlayerDialog(const OutfitData& current, const OutfitData& next)
{
    return createOffer(
        current, next, "upgrade", [&] { return createUpgradePlayerContent(current, next); },
        [&] {
            // Players count levels from 1.
            return buildTextNode(FontId::Body, libp::make_str(localized("upgrade_to"), next.level + 1));
        });
}

Panel* NodeBuilder::createUpgradePlayerDialog(const OutfitData& offered)
{
    return createOffer(
        offered, offered, "buy", [&] { return createBuyPlayerContent(offered); },
        [] { return buildLocalizedTextNode(FontId::Body, "are_you_sure_to_buy"); });
}

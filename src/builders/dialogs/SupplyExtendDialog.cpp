/*
 * Builds one dialog in two forms: an offer with a price or a planet requirement, and a report that
 * can only be closed. The current cap decides nearly everything: the figures, the cost, the planet
 * needed and whether a next step exists at all.
 */
#include "builders/dialogs/SupplyExtendDialog.h"

#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/UpgradeButton.h"
#include "game/rules/AppConst.h"

using engine::Node;

namespace {

constexpr const char* SupplyIcon = "edit_supply_icon.png";

void addCaps(Node& row, int cap)
{
    addSprite(row, SupplyIcon, at(-160, 0));
    // At the top there is no next step, so neither arrow nor second figure is drawn.
    if (supply_extend::isAtTop(cap)) {
        addText(row, FontId::Title, "MAX", at(-20, 0));
        return;
    }
    addNumber(row, cap, at(-80, 0));
    addSprite(row, "dlg_upgp_arrow.png", at(-20, 0));
    addNumber(row, cap + AppConst::SupplyStep, at(40, 0));
}

Button* createPriceButton(int cap)
{
    // Rubies are asked for only when the gold part of the cost is not above 0.
    const auto [gold, rubies] = AppConst::CostSupplyExtend(cap);
    return gold > 0 ? NodeBuilder::createPurchaseButtonGold(gold)
                    : NodeBuilder::createPurchaseButtonRuby(rubies);
}

void addOffer(const Dialog& dialog, Node& plate, int cap, int planetLevel)
{
    const Place where = centered(270, 0).anchored(engine::anchor::Right);
    const int planet = AppConst::PlanetForSupplyExtend(cap);
    // The first extension is open at any planet level, even one below the first planet's.
    if (cap == AppConst::StartingSupply || planetLevel >= planet)
        dialog.add(DialogId::Yes, plate, createPriceButton(cap), where);
    else
        addPlanetRequirement(*place(plate, createButton("dlg_outfit_btn", {256, 130}), where), planet);

    const engine::Size size = dialog.frame.getContentSize();
    dialog.add(DialogId::No, createPictureButton("dlg_btn_close.png"), at(size.width - 70, size.height - 70));
}

} // namespace

bool supply_extend::isAtTop(int cap)
{
    // The top of the scale when supply was counted in threes.
    constexpr int FormerMaxSupply = 33;
    // The former maximum is compared for equality, so 33 is at the top, while 34 is at the top
    // only if `MaxSupply` is no higher than that.
    return cap == FormerMaxSupply || cap >= AppConst::MaxSupply;
}

Panel* NodeBuilder::createSupplyExtendDialog(int cap, int planetLevel, bool offered)
{
    const Dialog dialog(Dialog::AlertFrame);
    addLocalizedText(dialog.frame, FontId::Title, "upgrade_monster_cap",
                     docked(Dock::Top, 0, -80).scaled(0.65F));
    Node* iconPlate = addSprite(dialog.frame, "dlg_completed_border0.png", docked(Dock::Left, 60, -50));
    popIn(*addSprite(*iconPlate, SupplyIcon));

    const bool isOffer = offered && !supply_extend::isAtTop(cap);
    Node* plate = addSprite(dialog.frame, "dlg_completed_border1.png", centered(90, -50));
    // In an offer the figures move 45 further left to make room for the price at the plate's
    // right.
    addCaps(*addGroup(*plate, centered(isOffer ? -50 : -5, 0)), cap);
    if (isOffer)
        addOffer(dialog, *plate, cap, planetLevel);
    else
        dialog.addAnswer(DialogId::Close, "btn_alert_yes", centered(280, -50));
    return &dialog.panel;
}

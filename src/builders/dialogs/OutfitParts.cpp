/*
 * Gives the outfit dialogs their shared pieces: the stats as pairs of icon and text, and a button
 * with the currency and price to lay on it.
 */
#include "builders/dialogs/OutfitParts.h"

#include "builders/dialogs/TextNodes.h"
#include "foundation/text/make_str.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"

using engine::Node;

OutfitStat OutfitStat::life(const OutfitData& outfit)
{
    return {"icon_skill_life.png", std::to_string(outfit.hit_point)};
}

OutfitStat OutfitStat::of(const OutfitAttribute& attribute)
{
    return {attribute.icon(), libp::make_str(attribute.format(), attribute.value)};
}

std::vector<OutfitStat> listOutfitStats(const OutfitData& outfit)
{
    std::vector<OutfitStat> stats{OutfitStat::life(outfit)};
    // The braces hold copies of the attributes that live until the loop ends; the stats own their
    // strings, so they do not depend on them.
    for (const OutfitAttribute& attribute : {outfit.attribute1, outfit.attribute2}) {
        if (attribute.type != OutfitAttributeType::None)
            stats.push_back(OutfitStat::of(attribute));
    }
    return stats;
}

Button* createOutfitButton()
{
    return createButton("dlg_outfit_btn", {256, 130});
}

Node* addOutfitCurrency(Button& button, int outfit)
{
    const bool gold = outfit == Outfit::Starter;
    return addSprite(button, gold ? "icon_gold.png" : "icon_ruby.png",
                     centered(-42, 0).scaled(gold ? 0.8F : 0.4F));
}

Node* addOutfitPrice(Button& button, int outfit, int level)
{
    constexpr int LongPrice = 10'000;
    const int price = AppConst::CostOutfitUpgrade(outfit, level);
    const Place where = centered(40, 0);
    // From 10,000 on, the number is drawn smaller, at 0.6 instead of 0.7, and its anchor moves a
    // tenth of its width to the right, which shifts the text left by as much.
    return addNumber(button, price,
                     price >= LongPrice ? where.anchored({0.6F, 0.5F}).scaled(0.6F) : where.scaled(0.7F));
}

#pragma once

#include "game/rules/OutfitData.h"
#include "ui/widgets/Button.h"

#include <string>
#include <vector>

// What the dialogs about outfits have in common.

/// One of an outfit's numbers, as the player sees it.
struct OutfitStat {
    static OutfitStat life(const OutfitData& outfit);
    /// The attribute's type must not be `None`.
    static OutfitStat of(const OutfitAttribute& attribute);

    std::string icon;
    std::string text;
};

/// The hit points, then the attributes that the outfit has.
std::vector<OutfitStat> listOutfitStats(const OutfitData& outfit);

/// Without a price on it.
Button* createOutfitButton();
/// Gold or a ruby, whichever pays for the outfit.
engine::Node* addOutfitCurrency(Button& button, int outfit);
/// The price of bringing the outfit to `level`; level 0 is the purchase.
engine::Node* addOutfitPrice(Button& button, int outfit, int level);

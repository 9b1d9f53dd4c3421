/*
 * Builds pictures of the dialogs for picking, explaining, upgrading and buying an outfit, and
 * registers them as the topic "outfit". `help` and `upgrade` run while the topic is being
 * constructed and return the lambda that shows the dialog later, so their arguments are captured
 * by value. The pictures that need a user read it from the shared Studio user.
 */
#include "builders/dialogs/OutfitDataDialog.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "gallery/Topic.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ScrollView.h"

using gallery::Studio;
using namespace NodeBuilder;

namespace {

constexpr int Knight = 1;

void pick(Studio& studio)
{
    // Must come before the dialog is created, as the dialog is built from this user.
    Studio::user().outfit().cast_mutable().set(Outfit::Legend, AppConst::MaxOutfitLevel);
    Panel* dialog = studio.showDialog(createOutfitPickDialog(Studio::user().cast_immutable(), Knight));
    studio.snap();
    engine::Node* rows = marked<ScrollView>(*dialog, outfit_pick::List).getContentNode();
    // The content is moved directly, with no drag or scroll to wait for.
    rows->setPosition({0, -540});
    studio.snap("middle");
    rows->setPosition({0, 0});
    studio.snap("end");
}

auto help(int outfit)
{
    return [=](Studio& studio) {
        studio.showDialog(createOutfitDataDialog(AppConst::MakeOutfitData(outfit, 0)));
    };
}

auto upgrade(int outfit, int level)
{
    return [=](Studio& studio) {
        // Compares two neighbouring levels: a call with level 3 shows level 3 beside level 4.
        studio.showDialog(createUpgradePlayerDialog(AppConst::MakeOutfitData(outfit, level),
                                                    AppConst::MakeOutfitData(outfit, level + 1)));
    };
}

void buy(Studio& studio)
{
    studio.showDialog(createUpgradePlayerDialog(AppConst::MakeOutfitData(Outfit::Legend, Outfit::NotOwned)));
}

const gallery::Topic Outfits("outfit", {
                                           {"pick", pick},
                                           {"help_starter", help(Outfit::Starter)},
                                           {"help_knight", help(Knight)},
                                           {"help_legend", help(Outfit::Legend)},
                                           {"upgrade_starter", upgrade(Outfit::Starter, 3)},
                                           {"upgrade_elite", upgrade(Outfit::Elite, 3)},
                                           {"buy", buy},
                                       });

} // namespace

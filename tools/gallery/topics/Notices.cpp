/*
 * Shows the dialogs that announce something completed, and those for promotion, demotion and the
 * end of a season. createCompletedDialog is called with different sets of arguments, and their
 * types decide which form of the dialog is built. outfit and league return a lambda for the given
 * values, so one function serves several entries of the table.
 */
#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/StartingItemDialogs.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "gallery/Topic.h"
#include "game/map/CharacterInfo.h"
#include "game/rules/AppConst.h"

using gallery::Studio;
using namespace NodeBuilder;

namespace {

/// The league with the longest name.
constexpr int DiamondThree = 12;

void item(Studio& studio)
{
    studio.showDialog(createCompletedDialog(AppConst::IconStartingItem(StartingItem::Cloak).make_str(),
                                            localized("purchase_complete"),
                                            createStartingItemName(StartingItem::Cloak) + " +1"));
    // The film comes first, while the dialog has only just opened, and its area is moved by -285,
    // -50 from the middle to follow one detail. The still picture is taken 1.4 seconds later.
    studio.film({.seconds = 1.4F, .area = {220, 220}, .offset = {-285, -50}}, "film");
    studio.snap();
}

void mine(Studio& studio)
{
    // The third argument is the content built for the upgrade, where the item dialog passes a
    // text.
    studio.showDialog(createCompletedDialog(AppConst::IconMineUpgrade(MineKind::Speed).make_str(),
                                            localized("upgrade_complete"),
                                            createUpgradeCompleteMineContent(MineKind::Speed, 3)));
}

void monster(Studio& studio)
{
    // The character carries 0 as its own last value; the 20 is handed to the dialog separately.
    const CharacterInfo charger(monsterType(MonsterKind::Charger), libp::QuadDirection::Right, 0);
    studio.showDialog(createCompletedDialog(localized("upgrade_complete"), charger, 20));
}

void gold(Studio& studio)
{
    studio.showDialog(createCompletedDialog("icon_skill_gem.png", localized("mission_complete"), 2500));
}

auto outfit(int id, int level)
{
    // id and level are copied into the lambda, since it runs after this function has returned.
    return [=](Studio& studio) {
        studio.showDialog(
            createCompletedDialog(localized("purchase_complete"), AppConst::MakeOutfitData(id, level)));
    };
}

auto league(Panel* (*create)(int), int number)
{
    // Any dialog function that takes a single int fits here, which is how promotion, demotion and
    // season reward share this helper.
    return [=](Studio& studio) { studio.showDialog(create(number)); };
}

const gallery::Topic Notices("notice",
                             {
                                 {"item", item},
                                 {"mine", mine},
                                 {"monster", monster},
                                 {"gold", gold},
                                 {"outfit_starter", outfit(Outfit::Starter, 1)},
                                 {"outfit_legend", outfit(Outfit::Legend, AppConst::MaxOutfitLevel)},
                                 {"promotion", league(createPromotionDialog, DiamondThree)},
                                 {"demotion", league(createDemotionDialog, 3)},
                                 {"season_gold", league(createLeagueRewardDialog, 2)},
                                 {"season_rubies", league(createLeagueRewardDialog, DiamondThree)},
                             });

} // namespace

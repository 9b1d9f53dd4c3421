/*
 * Buys outfits and upgrades, first through the purchase dialog alone and then from the real outfit
 * picker, and checks what the server's answer changes: the outfit's level, the bar, the picker and
 * the notice. The first two tests build the offer themselves, bind it to the scene and push it, in
 * that order. The last one records the state of the scene from inside the picker's callback, since
 * the order of the steps can't be told once all is settled.
 */
#include "scenes/dialogs/PlayerUpgrade.h"

#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/OutfitPicker.h"
#include "scenes/dialogs/SharedDialogFixture.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButtonGroup.h"

namespace {

using PlayerUpgrade = SharedDialogFixture;

TEST_F(PlayerUpgrade, AnOutfitIsBoughtOnceTheRubiesSuffice)
{
    constexpr int Wanted = 3;
    enter([](server::User user) { user.ruby(0); });
    std::vector<int> refreshed;
    // A bare panel under the picker's mark, with the one command that a purchase sends it. It
    // records the outfits it is asked to refresh.
    Panel* picker = Panel::create({});
    addCommand(*picker, outfit_pick::RefreshOutfit,
               [&refreshed](int outfit) { refreshed.push_back(outfit); });
    scene().addMarkedNode(OutfitPickerMark, picker);
    Panel* offer = NodeBuilder::createUpgradePlayerDialog(AppConst::MakeOutfitData(Wanted, 0));
    bindUpgradePlayer(scene(), *offer, Wanted);
    scene().pushDialog(offer);

    choose(DialogId::Yes);
    EXPECT_TRUE(dialogShows(localized("you_need_more_golds")));
    choose(DialogId::Close);

    // The offer stayed open under the alert, so the same button can be pressed again. The price
    // plus 17 leaves 17 in the bar, which shows that exactly the price was taken.
    server.edit(player.id, [](server::User user) { user.ruby(AppConst::CostOutfitUpgrade(Wanted, 0) + 17); });
    choose(DialogId::Yes);
    EXPECT_EQ(user().outfit().get(Wanted), 0);
    EXPECT_THAT(refreshed, testing::ElementsAre(Wanted));
    EXPECT_THAT(barTexts(), testing::Contains("17"));
    EXPECT_TRUE(dialogShows(localized("purchase_complete")));
    // The notice has taken the offer's place: had it been pushed on top, there would be two
    // dialogs.
    EXPECT_EQ(dialogCount(), 1);
}

/// The server has taken the price by then: with no picker open to refresh, the purchase is still announced,
/// at the level that the reply left.
TEST_F(PlayerUpgrade, AnUpgradeBoughtWithNoPickerOpenIsAnnouncedAtItsNewLevel)
{
    enter([](server::User user) {
        // Just the price of level 3, for an outfit at level 2.
        user.gold(AppConst::CostOutfitUpgrade(Outfit::Starter, 3));
        user.outfit().cast_mutable().set(Outfit::Starter, 2);
    });
    Panel* offer = NodeBuilder::createUpgradePlayerDialog(AppConst::MakeOutfitData(Outfit::Starter, 2),
                                                          AppConst::MakeOutfitData(Outfit::Starter, 3));
    bindUpgradePlayer(scene(), *offer, Outfit::Starter);
    scene().pushDialog(offer);

    choose(DialogId::Yes);
    EXPECT_EQ(user().outfit().get(Outfit::Starter), 3);
    EXPECT_TRUE(dialogShows(localized("purchase_complete")));
    EXPECT_TRUE(dialogShows(std::to_string(AppConst::MakeOutfitData(Outfit::Starter, 3).hit_point)));
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(PlayerUpgrade, ABoughtOutfitIsWornAndPressedBeforeItsNoticeTakesThePurchasesPlace)
{
    constexpr int Row = 1;
    enter([](server::User user) { user.ruby(1000); });
    // What the scene looked like at the moment the picker called back.
    struct Worn {
        int outfit;
        int dialogs;
        int pressedRow;
    };
    std::vector<Worn> worn;
    const auto pressedRow = [this] {
        const auto* picker = scene().getMarkedNode<Panel>(OutfitPickerMark);
        return marked<PushButtonGroup>(*picker, outfit_pick::WornGroup).getPressedButton();
    };
    // The callback has to look at the dialogs and the pressed row itself, as both change right
    // after it.
    showOutfitPick(scene(), [&](int outfit) { worn.push_back({outfit, dialogCount(), pressedRow()}); });
    settle();
    tap(marked(marked<InteractiveNode>(dialog(), outfit_pick::List), outfit_pick::FirstPriceButton + Row));
    settle();
    choose(DialogId::Yes);

    const int outfit = AppConst::ListOutfitValid().at(Row);
    ASSERT_EQ(worn.size(), 1U);
    EXPECT_EQ(worn[0].outfit, outfit);
    EXPECT_EQ(worn[0].dialogs, 2) << "the purchase dialog is still open over the list";
    EXPECT_EQ(worn[0].pressedRow, 0) << "the row is pressed once the outfit is worn";
    EXPECT_EQ(pressedRow(), Row);
    // Still two, but now the list and the notice, where the callback saw the list and the
    // purchase.
    EXPECT_EQ(dialogCount(), 2);
    EXPECT_TRUE(dialogShows(localized("purchase_complete")));
}

} // namespace

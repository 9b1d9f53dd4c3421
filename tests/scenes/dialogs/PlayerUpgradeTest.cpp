#include "scenes/dialogs/PlayerUpgrade.h"

#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "game/rules/AppConst.h"
#include "scenes/dialogs/SharedDialogFixture.h"

namespace {

using PlayerUpgrade = SharedDialogFixture;

TEST_F(PlayerUpgrade, AnOutfitIsBoughtOnceTheRubiesSuffice)
{
    constexpr int Wanted = 3;
    enter([](server::User user) { user.ruby(0); });
    std::vector<int> refreshed;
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

    server.edit(player.id, [](server::User user) { user.ruby(AppConst::CostOutfitUpgrade(Wanted, 0) + 17); });
    choose(DialogId::Yes);
    EXPECT_EQ(user().outfit().get(Wanted), 0);
    EXPECT_THAT(refreshed, testing::ElementsAre(Wanted));
    EXPECT_THAT(barTexts(), testing::Contains("17"));
    EXPECT_TRUE(dialogShows(localized("purchase_complete")));
    EXPECT_EQ(dialogCount(), 1);
}

} // namespace

#include "builders/dialogs/DefenceDialog.h"
#include "builders/dialogs/LanguageDialog.h"
#include "builders/dialogs/LeagueDialog.h"
#include "builders/dialogs/PromotionRewardDialog.h"
#include "builders/dialogs/ShopDialog.h"
#include "services/session/VolatileData.h"
#include "support/SampleLists.h"
#include "support/SampleUser.h"
#include "support/UiFixture.h"
#include "ui/widgets/Controls.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class SharedDialogs : public UiFixture {
protected:
    SharedDialogs() { VolatileData::instance()->localuser_update(sampleUser()); }
};

TEST_F(SharedDialogs, TheShopPricesInWonOnlyInKorean)
{
    for (const auto& [language, price] : {std::pair{"en", "$ 1.99"}, {"ja", "$ 1.99"}, {"ko", "₩2,200"}}) {
        switchLanguage(language);
        const Panel* shop = NodeBuilder::createShopDialog();
        EXPECT_THAT(visibleTexts(marked(*shop, shop_dialog::FirstRubyButton + 1)), ElementsAre(price));
    }
}

TEST_F(SharedDialogs, AnUnlistedLanguageFallsBackToTheFirstRow)
{
    EXPECT_EQ(sendCommand(*NodeBuilder::createLanguageDialog("ko"), language_dialog::GetCheckedRow), 7);
    EXPECT_EQ(sendCommand(*NodeBuilder::createLanguageDialog("xx"), language_dialog::GetCheckedRow), 0);
}

TEST_F(SharedDialogs, TheLanguageFrameHoldsItsTitleCloseButtonAndListAndTheTicksAreDrawnAtTheirSize)
{
    const Panel* dialog = NodeBuilder::createLanguageDialog("fr");
    ASSERT_EQ(dialog->getChildren().size(), 1U);
    const engine::Node& frame = *dialog->getChildren().front();
    EXPECT_EQ(frame.getChildren().size(), 3U);

    const auto& list = dynamic_cast<const ContainerNode&>(*dialog->getInteractiveNode(language_dialog::List));
    std::vector<const engine::Node*> pending{list.getInteractiveNode(language_dialog::Rows)};
    int ticks = 0;
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        if (dynamic_cast<const engine::Sprite*>(node)) {
            ++ticks;
            EXPECT_EQ(node->getScaleX(), 1);
        }
        for (const engine::Node* child : node->getChildren())
            pending.push_back(child);
    }
    EXPECT_EQ(ticks, 9);
}

TEST_F(SharedDialogs, ARewardListsItsPrizes)
{
    EXPECT_THAT(visibleTexts(*NodeBuilder::createPromotionCodeRewardDialog(2)),
                ElementsAre("Reward", "+30000", "+100", "+5", "+5"));
    EXPECT_THAT(visibleTexts(*NodeBuilder::createPromotionCodeRewardDialog(13)),
                ElementsAre("Reward", "+700"));
    for (const int type : {0, 3, 10, 17})
        EXPECT_THROW(NodeBuilder::createPromotionCodeRewardDialog(type), libp::error);
}

TEST_F(SharedDialogs, TheLeagueLeavesOutMalformedRows)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    sendCommand(*dialog, league_dialog::Fill,
                {sampleRival(1, "Ann", 5, 700), sampleRival(2, "Lost", 16, 690), 7,
                 libp::DynamicMap<std::string>(), sampleRival(3, "Zed", 5, 610)});
    EXPECT_THAT(visibleTexts(*dialog->getInteractiveNode(league_dialog::List)),
                ElementsAre("1", "Ann", "700", "5", "Zed", "610"));
}

TEST_F(SharedDialogs, DefenceRowsKeepTheirNumbersAroundMalformedOnes)
{
    using namespace defence_dialog;
    Panel* dialog = NodeBuilder::createDefenceDialog();
    auto withoutReplay = sampleAttack({});
    withoutReplay.insert_override("idx_replay", "none");
    sendCommand(*dialog, Fill,
                {sampleAttack({.nickname = "Top", .minutesAgo = 90}), sampleAttack({.item = 5}),
                 withoutReplay, 7,
                 sampleAttack({.nickname = "Bottom", .minutesAgo = 71 * 60, .canRevenge = false})});

    const auto rowTexts = [dialog](int row) {
        return visibleTexts(*marked(*dialog, FirstReplayButton + row).getParent());
    };
    EXPECT_THAT(rowTexts(4), IsSupersetOf({"Top", "1 h ago", "-12", "Revenge"}));
    EXPECT_THAT(rowTexts(0), IsSupersetOf({"Bottom", "2 d ago"}));
    EXPECT_THAT(rowTexts(0), Not(Contains("Revenge")));
    for (const int row : {1, 2, 3})
        EXPECT_EQ(dialog->getMarkedNode(FirstReplayButton + row), nullptr);
}

} // namespace

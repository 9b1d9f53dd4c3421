/*
 * Checks the notices that report a result, such as a promotion, a reward, a bought outfit or an
 * upgrade, and the tutorial popup. Contents are read as the list of visible texts in tree order,
 * so a surplus number fails a test just as a missing one does. Layout tests read positions
 * straight from the tree, and the tests of animation and touch show the panel first and let time
 * pass. The tutorial popup gets its page by command and reports presses through its marked button.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/CompletedDialog.h"
#include "builders/dialogs/Popups.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/TutorialPopup.h"
#include "game/map/CharacterInfo.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"

#include <set>

using namespace NodeBuilder;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Notices = NodeFixture;

TEST_F(Notices, TheIconPopsInWhileTheButtonAlreadyAnswers)
{
    Node* icon = createSprite("icon_gold.png");
    Panel& notice = *show(createCompletedDialog(icon, Node::create(), Node::create()));
    bool closed = false;
    onClick(notice, DialogId::Close, [&] { closed = true; });

    stepFor(0.2F);
    // The tap comes at 0.2 s, while the icon still has scale 0, so the button must not wait for
    // the animation. The handler only sets a flag, and the notice stays up for the later checks.
    tap(marked(notice, DialogId::Close));
    EXPECT_TRUE(closed);
    EXPECT_EQ(icon->getScaleX(), 0);
    stepFor(0.68F);
    // At 0.88 s the icon is larger than its final size, and by 1.48 s it has settled at exactly 1.
    EXPECT_GT(icon->getScaleX(), 1);
    stepFor(0.6F);
    EXPECT_EQ(icon->getScaleX(), 1);
}

TEST_F(Notices, LeagueNoticesNameTheLeagueAndItsReward)
{
    EXPECT_THAT(visibleTexts(*createPromotionDialog(4)),
                ElementsAre(localized("promotion"), HasSubstr("Silver League I!")));
    EXPECT_THAT(visibleTexts(*createDemotionDialog(3)),
                ElementsAre(localized("demotion"), HasSubstr("Bronze League III")));
    // The gold fits 4000 per league: 6 gives 24000 and 7 gives 28000. The Gold League adds a
    // second reward of 20, and league 6 must show no number for it, not even a zero.
    EXPECT_THAT(visibleTexts(*createLeagueRewardDialog(6)),
                ElementsAre(HasSubstr("Silver League III"), "24000"));
    EXPECT_THAT(visibleTexts(*createLeagueRewardDialog(7)),
                ElementsAre(HasSubstr("Gold League I"), "28000", "20"));
    EXPECT_THROW(createPromotionDialog(16), std::out_of_range);
}

TEST_F(Notices, ABoughtOutfitListsTheNumbersThatItHas)
{
    // An outfit without attributes lists one number and no empty places; the legend has two
    // percentages besides.
    EXPECT_THAT(visibleTexts(*createCompletedDialog("Done", AppConst::MakeOutfitData(Outfit::Starter, 1))),
                ElementsAre("Done", "160"));
    EXPECT_THAT(visibleTexts(*createCompletedDialog("Done", AppConst::MakeOutfitData(Outfit::Legend, 0))),
                ElementsAre("Done", "400", "30%", "20%"));
}

TEST_F(Notices, AnOutfitsNumbersStandWhereTheirCountPutsThem)
{
    const OutfitAttribute gemBonus(OutfitAttributeType::GemStealBonus, 10);
    // The middle cases hold the same bonus in the first and in the second attribute slot. Both
    // must give -190 and -40, because the places depend on how many numbers there are and not on
    // which slot is filled.
    const std::pair<OutfitData, std::vector<float>> cases[]{
        {AppConst::MakeOutfitData(Outfit::Starter, 1), {-115}},
        {OutfitData(0, 3, 200, gemBonus, {}, false), {-190, -40}},
        {OutfitData(0, 3, 200, {}, gemBonus, false), {-190, -40}},
        {AppConst::MakeOutfitData(Outfit::Legend, 0), {-243, -120, 21}},
    };
    for (const auto& [outfit, columns] : cases) {
        Panel* notice = createCompletedDialog("Done", outfit);
        // The groups are children of the border's first child, one for each number. Their order is
        // compared too, from left to right.
        const Node& content = *sprite(notice, "dlg_completed_border1.png")->getChildren().at(0);
        std::vector<float> placed;
        for (const auto& group : content.getChildren())
            placed.push_back(group->getPosition().x);
        EXPECT_EQ(placed, columns);
    }
}

TEST_F(Notices, AGoldRewardAndAMonsterUpgradeShowTheirNumbers)
{
    Panel& reward = *createCompletedDialog("icon_skill_gem.png", "Done", 2500);
    EXPECT_THAT(visibleTexts(reward), ElementsAre("Done", "Reward", "2500"));
    EXPECT_TRUE(displays(&reward, "icon_gold.png"));

    const CharacterInfo charger(monsterType(MonsterKind::Charger), libp::QuadDirection::Right, 0);
    // Damage and icon are both looked up for the level passed here, 20, and the icon must appear
    // exactly once.
    Panel& upgrade = *createCompletedDialog("Done", charger, 20);
    EXPECT_THAT(visibleTexts(upgrade),
                ElementsAre("Done", std::to_string(AppConst::ValueMonsterDamage(MonsterKind::Charger, 20))));
    EXPECT_EQ(sprites(&upgrade, AppConst::IconMonster(MonsterKind::Charger, 20)).size(), 1U);
}

TEST_F(Notices, TheTutorialShowsOnePageAndHearsATapAnywhere)
{
    using namespace tutorial_popup;
    Panel& popup = *show(createTutorialPopup("tut_char1.png", "tut_name1.png", -100));
    // The second page has to replace the first: a page that was added would leave both texts
    // visible.
    sendCommand(popup, ShowPage, "First");
    sendCommand(popup, ShowPage, "Second");
    EXPECT_THAT(visibleTexts(popup), ElementsAre("Second"));
    EXPECT_EQ(marked<IFontLabel>(popup, PageLabel).getText(), u"Second");

    int presses = 0;
    onPress(popup, NextButton, [&] { ++presses; });
    // The two points lie near opposite corners and both count as presses of the next button, so
    // its touch area must reach across the screen.
    tap({5, 745});
    tap({1200, 100});
    EXPECT_EQ(presses, 2);
}

TEST_F(Notices, LongerTextsGrowDownFromTheSameTopLine)
{
    const std::string oneLine = "One line";
    const std::string threeLines = "One line\nand another\nand a third";
    // Adds half the height to the label's y, which gives the top edge for a label placed by its
    // middle. With a fixed middle, three lines would reach higher than one.
    const auto alertTop = [](const std::string& text) {
        const IFontLabel& label = *all<IFontLabel>(createAlertPopup(text)).at(0);
        return label.getPosition().y + label.getContentSize().height / 2;
    };
    EXPECT_FLOAT_EQ(alertTop(threeLines), alertTop(oneLine));

    Panel& popup = *createTutorialPopup("tut_char0.png", "tut_name0.png", -10);
    // Uses the same popup for both texts, so the page grows in place. The upper left corner goes
    // through toWorldSpace, which takes the label's anchor and scale into account, so the check
    // holds however the label is placed.
    const auto pageCorner = [&popup](const std::string& text) {
        sendCommand(popup, tutorial_popup::ShowPage, text);
        const Node& page = marked(popup, tutorial_popup::PageLabel);
        return page.toWorldSpace({0, page.getContentSize().height});
    };
    const Vec2 corner = pageCorner(oneLine);
    const Vec2 longerCorner = pageCorner(threeLines);
    EXPECT_EQ(longerCorner.x, corner.x);
    EXPECT_EQ(longerCorner.y, corner.y);
}

TEST_F(Notices, TheTutorialArrowHopsWithoutSliding)
{
    Panel& popup = *show(createTutorialPopup("tut_char0.png", "tut_name0.png", -10));
    const engine::Node* arrow = sprite(&popup, "icon_action_play.png");
    std::set<float> heights;
    std::vector<int> hopFrames;
    // Watches one second in steps of 10 ms and notes each frame in which the height changed.
    for (int frame = 0; frame < 100; ++frame) {
        const float before = arrow->getPosition().y;
        play(10);
        heights.insert(arrow->getPosition().y);
        if (arrow->getPosition().y != before)
            hopFrames.push_back(frame);
    }
    // A sliding arrow would pass through heights in between and make the set larger than two. The
    // set is sorted, so its last and first elements are the upper and the lower place, 5 apart.
    ASSERT_EQ(heights.size(), 2U);
    EXPECT_FLOAT_EQ(*heights.rbegin() - *heights.begin(), 5);
    ASSERT_GE(hopFrames.size(), 4U);
    for (std::size_t hop = 1; hop < hopFrames.size(); ++hop)
        EXPECT_NEAR(hopFrames[hop] - hopFrames[hop - 1], 20, 1);
}

} // namespace

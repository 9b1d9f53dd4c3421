/*
 * Checks the panels around a round of play: the pause and column menus, the starting item slots
 * and offers, and the clear, fail and dead dialogs. A test builds a panel, may drive it with
 * commands or taps, and reads its texts, pictures, positions or child order. A clear dialog keeps
 * its figures blank until a command sends them, so a test that looks at one sends it first. Some
 * tests unload sheets or a font, so that the first picture to fail reveals the order of building.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/ColumnMenus.h"
#include "builders/dialogs/PauseMenu.h"
#include "builders/dialogs/ResultDialogs.h"
#include "builders/dialogs/StartingItemDialogs.h"
#include "builders/dialogs/StartingItemMenu.h"
#include "builders/dialogs/TextNodes.h"
#include "game/rules/AppConst.h"
#include "game/rules/StartingItem.h"
#include "support/ErrorMatchers.h"
#include "ui/fonts/FontBank.h"
#include "ui/textures/TextureBank.h"
#include "ui/widgets/Controls.h"

using namespace NodeBuilder;
using namespace result_dialog;
using enum ClearDialogType;
using testing::ElementsAre;

namespace {

using PlayDialogs = NodeFixture;

TEST_F(PlayDialogs, ThePauseMenuWaitsOffScreenAndStrikesOutWhatIsOff)
{
    Panel& menu = *show(createPauseMenu());
    // Position plus half the width is the right edge, so the menu waits just beyond the left side
    // of the screen.
    EXPECT_EQ(menu.getPosition().x + menu.getContentSize().width / 2, 0);

    menu.setPosition(DesignSize.center());
    auto& music = marked<CheckBox>(menu, pause_menu::MusicSwitch);
    EXPECT_TRUE(displays(&music, "menu_unchecked.png"));
    tap(music);
    // Checked means switched off here: the tick state brings up the "off" picture, while the
    // untouched sound switch keeps its unchecked face.
    EXPECT_TRUE(music.isChecked());
    EXPECT_TRUE(displays(&music, "menu_music_off.png"));
    EXPECT_FALSE(displays(&music, "menu_unchecked.png"));
    EXPECT_TRUE(displays(&marked(menu, pause_menu::SoundSwitch), "menu_unchecked.png"));
}

TEST_F(PlayDialogs, ColumnsCountTheirRowsFromTheBottom)
{
    Panel& expanded = *createExpandedMenu1();
    // Rows are 159 apart and start at 79.5. Row 2 is therefore at 79.5 + 318 = 397.5 and row 3 at
    // 79.5 + 477 = 556.5, the heights expected below.
    EXPECT_EQ(marked(expanded, expanded_menu::BottomButton).getPosition(), engine::Vec2(79.5F, 79.5F));
    EXPECT_EQ(marked<CheckBox>(expanded, expanded_menu::SoundSwitch).getPosition().y, 556.5F);
    EXPECT_EQ(marked<Button>(*createLeftMenu(), left_menu::LanguageButton).getPosition().y, 397.5F);
}

TEST_F(PlayDialogs, ASlotShowsItsStockAPlusOrATick)
{
    using namespace starting_item_menu;
    Panel& menu = *show(createStartingItemMenu());
    sendCommand(menu, showStock(StartingItem::Blade), 3);
    // A stock of 0 shows a plus and no digit, which is why the texts below hold just the 3 and the
    // 12.
    sendCommand(menu, showStock(StartingItem::Cloak), 0);
    sendCommand(menu, showStock(StartingItem::Shield), 12);
    EXPECT_THAT(visibleTexts(menu), ElementsAre("3", "12"));
    EXPECT_TRUE(displays(&menu, "icon_plus.png"));

    // The command that sets a stock also takes Chosen as its value; the tick then replaces the
    // number or the plus.
    sendCommand(menu, showStock(StartingItem::Blade), Chosen);
    sendCommand(menu, showStock(StartingItem::Cloak), Chosen);
    EXPECT_THAT(visibleTexts(menu), ElementsAre("12"));
    EXPECT_FALSE(displays(&menu, "icon_plus.png"));
    EXPECT_EQ(sprites(&menu, "icon_action_ok.png").size(), 2U);
}

TEST_F(PlayDialogs, ItemsLineUpFromTheBladeOnward)
{
    using namespace starting_item_menu;
    const Panel& menu = *createStartingItemMenu();
    std::vector<float> slots;
    for (int item = StartingItem::First; item <= StartingItem::Last; ++item)
        slots.push_back(marked(menu, slotButton(item)).getPosition().x);
    // Slots are 156 wide and their centres start half a slot in, at 78, so the fourth is at 78 + 3
    // * 156 = 546.
    EXPECT_THAT(slots, ElementsAre(78, 234, 390, 546));
    EXPECT_EQ(marked(menu, HelpButton).getPosition().x, 674);
    EXPECT_EQ(menu.getContentSize().width, 714);

    Panel& sheet = *createStartingItemDescriptionDialog();
    std::vector<float> rows;
    // The boxes come in the order in which they were added, so the first one, at 114, must hold
    // the Blade; the others follow 106 apart.
    for (const engine::Node* box : sprites(&sheet, "dlg_attr_border0.png"))
        rows.push_back(box->getPosition().y);
    EXPECT_THAT(rows, ElementsAre(114, 220, 326, 432));
    EXPECT_TRUE(displays(sprites(&sheet, "dlg_attr_border0.png").front(),
                         AppConst::IconStartingItem(StartingItem::Blade).make_str()));
}

TEST_F(PlayDialogs, AnItemIsOfferedByNameAndPrice)
{
    Panel& offer = *createStartingItemPurchaseDialog(StartingItem::Cloak);
    EXPECT_THAT(visibleTexts(offer), ElementsAre(localized("starting_items"), "4", "Free", "Cloak"));
    EXPECT_TRUE(displays(&offer, "icon_starting_cloak.png"));
    // None has no price, so the offer fails in the cost lookup that the message names.
    EXPECT_THAT([] { createStartingItemPurchaseDialog(StartingItem::None); }, FailsWith("CostStartingItem"));
}

TEST_F(PlayDialogs, TheTypeOfAResultPicksItsFiguresAndItsBonus)
{
    struct Case {
        ClearDialogType type;
        int gold;
        int trophies;
        bool bonus;
    };
    // Each row gives the expected number of gold icons, of trophy icons, and whether the bonus is
    // there. The last one casts a bare 40 to the type, which must give a plain dialog and no
    // failure.
    for (const Case& expected : {Case{TutorialClear, 0, 0, false},
                                 {TutorialExClear, 1, 1, false},
                                 {SingleClear, 1, 0, false},
                                 {SingleClearThreeStars, 1, 0, false},
                                 {InvadeClear, 1, 1, true},
                                 {InvadeClearThreeStars, 1, 1, true},
                                 {ClearDialogType{40}, 0, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(expected.type));
        Panel& clear = *createClearDialog(3, 500, 20, expected.type);
        EXPECT_EQ(std::ssize(sprites(&clear, "icon_gold.png")), expected.gold);
        EXPECT_EQ(std::ssize(sprites(&clear, "icon_trophy_on.png")), expected.trophies);
        EXPECT_EQ(clear.getMarkedNode(BonusButton) != nullptr, expected.bonus);
        EXPECT_EQ(clear.getMarkedNode(RouletteAnchor) != nullptr, expected.bonus);
        // Even with three stars earned, the third lit star starts out transparent.
        EXPECT_EQ(marked(clear, FirstLitStar + 2).getOpacity(), 0);

        Panel& fail = *createFailDialog(expected.type);
        // A failed round shows a zero for each figure that its type has, so InvadeClear gives 1 +
        // 1 = 2 zeros, but it gets no bonus.
        EXPECT_EQ(std::ranges::count(visibleTexts(fail), "0"), expected.gold + expected.trophies);
        EXPECT_EQ(fail.getMarkedNode(BonusButton), nullptr);
    }
}

TEST_F(PlayDialogs, AClearShowsOnlyTheFiguresThatItWasSentLast)
{
    Panel& dialog = *show(createClearDialog(2, 500, 20, InvadeClear));
    EXPECT_THAT(visibleTexts(dialog), ElementsAre(localized("clear")));

    // Nothing shows the 500 and 20 given to the builder. A second amount of gold replaces the
    // first, and a loss of trophies keeps its minus sign.
    sendCommand(dialog, ShowGold, 1200);
    sendCommand(dialog, ShowGold, 1500);
    sendCommand(dialog, ShowTrophies, -12);
    EXPECT_THAT(visibleTexts(dialog), ElementsAre(localized("clear"), "1500", "-12"));
    // A SingleClear has no place for trophies, so sending them is an error and is not ignored.
    EXPECT_THAT([] { sendCommand(*createClearDialog(1, 0, 0, SingleClear), ShowTrophies, 1); },
                FailsWith("idx is not exists"));
}

TEST_F(PlayDialogs, AClearDrawsItsBandOverTheBonusAndItsLitStarsOverTheUnlit)
{
    Panel& dialog = *createClearDialog(2, 0, 0, InvadeClear);
    const engine::Node& frame = *marked(dialog, RouletteAnchor).getParent();
    const engine::Node* band = sprite(&dialog, "dlg_border_a1.png");
    std::vector<const engine::Node*> layers;
    for (const engine::Node* child : frame.getChildren())
        layers.push_back(child);
    // Siblings of equal z are drawn in list order, so the band has to come after the bonus and its
    // anchor to cover them.
    EXPECT_THAT(std::vector(layers.end() - 4, layers.end()),
                ElementsAre(&marked(dialog, RouletteAnchor), marked(dialog, BonusButton).getParent(), band,
                            &marked(dialog, OkButton)));
    // The lit stars rely on their z, not on their place in the list.
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(marked(dialog, FirstLitStar + star).getZOrder(), 1);
}

TEST_F(PlayDialogs, OnlyTheFiguresOfAClearWithTrophiesAreShrunk)
{
    struct Case {
        ClearDialogType type;
        float clearScale;
    };
    // The types that show trophies beside the gold get 0.9; the fail dialog stays at 1 for the
    // same types.
    for (const Case& expected : {Case{SingleClear, 1},
                                 {SingleClearThreeStars, 1},
                                 {TutorialExClear, 0.9F},
                                 {InvadeClear, 0.9F},
                                 {InvadeClearThreeStars, 0.9F}}) {
        SCOPED_TRACE(static_cast<int>(expected.type));
        Panel& clear = *createClearDialog(1, 0, 0, expected.type);
        sendCommand(clear, ShowGold, 250);
        Panel& fail = *createFailDialog(expected.type);
        for (const auto& [dialog, scale] : {std::pair{&clear, expected.clearScale}, std::pair{&fail, 1.0F}}) {
            const engine::Node& holder = *sprite(dialog, "dlg_border_c.png")->getChildren().at(1);
            const auto* figure = dynamic_cast<const IFontLabel*>(holder.getChildByTag(DisplayTag::Value));
            ASSERT_NE(figure, nullptr);
            EXPECT_EQ(figure->getScaleX(), scale);
            // Anchored by its right edge at the holder's origin, so a longer number grows to the
            // left.
            EXPECT_EQ(figure->getAnchor(), engine::anchor::Right);
            EXPECT_EQ(figure->getPosition(), engine::Vec2(0, 0));
        }
    }
}

TEST_F(PlayDialogs, AClearFillsItsBandBeforeItsBonus)
{
    // With both sheets gone, the first picture asked for is the one that fails. The error names
    // the gold icon of the band, so the band is filled before the bonus is begun.
    TextureBank::instance()->unload("sheet_shared_ui.plist");
    TextureBank::instance()->unload("sheet_play_clear.plist");
    EXPECT_ERROR(createClearDialog(3, 0, 0, InvadeClear),
                 "TextureBank:make() sprite icon_gold.png is not exists!");
}

TEST_F(PlayDialogs, AResultIsBuiltFromItsFrameOnward)
{
    // Without a frame and a title font, each result stops at its frame, which is made before its title.
    TextureBank::instance()->unload("sheet_dlg_shared_frame.plist");
    FontBank::instance()->remove(FontId::Title);
    using Build = std::function<Panel*()>;
    for (const Build& build : {Build([] { return createClearDialog(0, 0, 0, SingleClear); }),
                               Build([] { return createFailDialog(SingleClear); }), Build(createDeadDialog)})
        EXPECT_THAT(build, FailsWith("TextureBank:make() sprite dlg_frame_play.png is not exists!"));
}

TEST_F(PlayDialogs, TheDeadDialogSpeaksEnglishInEveryLanguage)
{
    switchLanguage("de");
    Panel& dead = *show(createDeadDialog());
    EXPECT_THAT(visibleTexts(dead), ElementsAre("FAIL", "You failed to eat all the cubics."));
    EXPECT_EQ(marked(dead, FirstLitStar + 1).getOpacity(), 0);
    std::vector<int> clicked;
    for (const int id : {dead_dialog::QuitButton, dead_dialog::RetryButton}) {
        onClick(dead, id, [&clicked, id] { clicked.push_back(id); });
        tap(marked(dead, id));
    }
    EXPECT_THAT(clicked, ElementsAre(dead_dialog::QuitButton, dead_dialog::RetryButton));

    // In the same language the fail dialog does use the translated text, unlike the dead dialog
    // above.
    EXPECT_THAT(visibleTexts(*createFailDialog(TutorialClear)), ElementsAre(localized("fail")));
}

TEST_F(PlayDialogs, HidingTheBonusLeavesItsButtonToTheScene)
{
    Panel& dialog = *show(createClearDialog(2, 0, 0, InvadeClear));
    EXPECT_TRUE(displays(&dialog, "play_clear_ad0_btn.png"));
    // The command hides the pictures and leaves the button touchable, so whoever sends it has to
    // deal with later taps on that spot.
    sendCommand(dialog, HideBonus);
    EXPECT_FALSE(displays(&dialog, "play_clear_ad0_btn.png"));
    EXPECT_FALSE(displays(&dialog, "play_clear_ad_icon.png"));
    EXPECT_TRUE(marked<Button>(dialog, BonusButton).isTouchable());
}

} // namespace

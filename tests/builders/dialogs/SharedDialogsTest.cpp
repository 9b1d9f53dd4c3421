/*
 * Checks the dialogs for the shop, options, language, promotion codes and rewards, league and
 * defence. Their builders read shared state such as the current user, the login id and the
 * language, so a test sets that state first and builds the dialog afterwards. Lists and live parts
 * are then filled by commands, and the tests read back texts, pictures and positions. Several
 * tests pin the order of the steps inside a builder by making one step fail and matching its
 * message.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/DefenceDialog.h"
#include "builders/dialogs/LanguageDialog.h"
#include "builders/dialogs/LeagueDialog.h"
#include "builders/dialogs/OptionDialog.h"
#include "builders/dialogs/PromotionCodeDialog.h"
#include "builders/dialogs/PromotionRewardDialog.h"
#include "builders/dialogs/ShopDialog.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "foundation/time/Clock.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "support/SampleLists.h"
#include "support/SampleUser.h"
#include "support/SoundLog.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"
#include "ui/fonts/IFontLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/ScrollViewIndicator.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// GoogleTest makes a new fixture for each test, so a test that changes the stored user does not
// pass its changes on to the next one here.
class SharedDialogs : public UiFixture {
protected:
    SharedDialogs() { VolatileData::instance()->localuser_update(sampleUser()); }
};

TEST_F(SharedDialogs, TheShopPricesInWonOnlyInKorean)
{
    for (const auto& [language, price] : {std::pair{"en", "$ 1.99"}, {"ja", "$ 1.99"}, {"ko", "₩2,200"}}) {
        // The switch comes before the build, because the price text is made while the shop is
        // being built.
        switchLanguage(language);
        const Panel* shop = NodeBuilder::createShopDialog();
        EXPECT_THAT(visibleTexts(marked(*shop, shop_dialog::FirstRubyButton + 1)), ElementsAre(price));
    }
}

TEST_F(SharedDialogs, TheShopsCardsStartAtTheLeftOfTheirPage)
{
    const Panel* shop = NodeBuilder::createShopDialog();
    for (const auto& [page, firstCard] : {std::pair{shop_dialog::FirstPage, shop_dialog::FirstRubyButton},
                                          {shop_dialog::FirstPage + 1, shop_dialog::FirstFuelButton}}) {
        const engine::Node& list = *marked<Panel>(*shop, page).getInteractiveNode(shop_dialog::PageList);
        EXPECT_EQ(list.getContentSize(), marked(*shop, page).getContentSize());
        const engine::Node& card = marked(*shop, firstCard);
        // On the ruby page the button sits inside its card, so the card is the button's parent; on
        // the fuel page the button is the card itself.
        const engine::Node& cardFrame = page == shop_dialog::FirstPage ? *card.getParent() : card;
        // World coordinates are compared, since the card and the page have different parents and
        // their own positions could not be set against each other.
        EXPECT_NEAR(cardFrame.toWorldSpace({}).x, marked(*shop, page).toWorldSpace({}).x, 0.01);
    }
}

TEST_F(SharedDialogs, TheFreePackCountsWholeMinutesThenTheLastMinuteInSeconds)
{
    Panel* shop = show(NodeBuilder::createShopDialog());
    auto& button = marked<Button>(*shop, shop_dialog::FirstRubyButton + shop_dialog::FreeRubyPack);
    // The stored time is the moment at which the pack becomes free again, in milliseconds: 900'000
    // is 15 minutes ahead.
    AppConf::instance()->last_freeruby(libp::now() + 900'000);
    sendCommand(*shop, shop_dialog::StartCountdown);
    // Minutes are rounded down: 899'999 / 60'000 gives 14. From 59'999 down the text is the whole
    // seconds plus one: 59 + 1 = 60s, 1 + 1 = 2s, and 0 + 1 = 1s, so "0s" does not appear while
    // time is left.
    for (const auto& [left, text] : {std::pair{899'999LL, "14m"},
                                     {119'999LL, "1m"},
                                     {60'000LL, "1m"},
                                     {59'999LL, "60s"},
                                     {1000LL, "2s"},
                                     {1LL, "1s"}}) {
        AppConf::instance()->last_freeruby(libp::now() + left);
        stepAfter(0);
        EXPECT_THAT(visibleTexts(button), ElementsAre(text)) << left;
        EXPECT_FALSE(button.isTouchable()) << left;
    }
    // With exactly nothing left the wait is over, so the limit itself already counts as free.
    AppConf::instance()->last_freeruby(libp::now());
    stepAfter(0);
    EXPECT_THAT(visibleTexts(button), ElementsAre("Free"));
    EXPECT_EQ(marked(button, DialogId::PriceLabel).getScaleX(), 0.8F);
    EXPECT_TRUE(button.isTouchable());
}

TEST_F(SharedDialogs, TheFreePacksCountdownTakesOverItsLabelOnItsFirstFrameAndRebuildsItOnEach)
{
    Panel* shop = show(NodeBuilder::createShopDialog());
    auto& button = marked<Button>(*shop, shop_dialog::FirstRubyButton + shop_dialog::FreeRubyPack);
    // Holding a reference keeps the label alive after the button drops it, so that its parent can
    // still be read at the end.
    const engine::Ref<engine::Node> free = &marked(button, DialogId::PriceLabel);
    AppConf::instance()->last_freeruby(libp::now() + 900'000);
    sendCommand(*shop, shop_dialog::StartCountdown);
    // The command alone blocks the button at once; the text changes with the first frame after it.
    EXPECT_FALSE(button.isTouchable());
    EXPECT_EQ(&marked(button, DialogId::PriceLabel), free.get());
    EXPECT_THAT(visibleTexts(button), ElementsAre("Free"));

    // The references also keep the first label's address from being reused, so the two entries are
    // surely different nodes.
    std::vector<engine::Ref<engine::Node>> labels;
    for (int frame = 0; frame < 2; ++frame) {
        stepAfter(10);
        labels.emplace_back(&marked(button, DialogId::PriceLabel));
        EXPECT_THAT(visibleTexts(button), ElementsAre("14m"));
    }
    // Both earlier labels were detached, though the text was the same "14m" on both frames: a
    // frame replaces the label without comparing texts.
    EXPECT_EQ(free->getParent(), nullptr);
    EXPECT_EQ(labels.front()->getParent(), nullptr);
    EXPECT_EQ(labels.back()->getParent(), &button);
    EXPECT_EQ(labels.back()->getPosition(), button.getContentCenter());
    // The countdown is drawn at full size, while the word "Free" has a scale of 0.8.
    EXPECT_EQ(labels.back()->getScaleX(), 1);
}

TEST_F(SharedDialogs, OnlyTheUncheckedShopTabSwitchesPagesAndSounds)
{
    // Listening starts before the tab is selected by command, so the single sound expected below
    // also shows that the command is silent.
    SoundLog sounds;
    Panel* shop = show(NodeBuilder::createShopDialog());
    sendCommand(*shop, shop_dialog::SelectTab, ShopTab::Rubies);
    const auto& fuelTab = marked(*shop, shop_dialog::FirstTab + static_cast<int>(ShopTab::Fuel));
    // The second tap meets a tab that is already checked and must neither play the sound again nor
    // change the page.
    for (int taps = 0; taps < 2; ++taps)
        tap(fuelTab);
    EXPECT_THAT(sounds.names(), ElementsAre("snd_shop_tab.mp3"));
    EXPECT_FALSE(marked<Panel>(*shop, shop_dialog::FirstPage).isTouchable());
    EXPECT_TRUE(marked<Panel>(*shop, shop_dialog::FirstPage + 1).isTouchable());
    EXPECT_FALSE(marked<PushButton>(*shop, shop_dialog::FirstTab).isChecked());
}

TEST_F(SharedDialogs, OnlyAGuestSeesTheGameServiceRow)
{
    // An empty label means that the row must be missing altogether, both its button and its
    // caption.
    struct Case {
        const char* loginId;
        bool signedInToService;
        std::optional<std::string> label;
    };
    // An empty login id marks the guest. For a player with an id the row stays away even though
    // the service is signed in.
    for (const Case& player :
         {Case{"", false, "Sign in"}, Case{"", true, "Sign out"}, Case{"G-1234", true, std::nullopt}}) {
        AppConf::instance()->loginid(player.loginId);
        VolatileData::instance()->gamecenter(player.signedInToService);
        const Panel* options = NodeBuilder::createOptionDialog();
        const auto* button = options->getMarkedNode<Button>(option_dialog::AccountButton);
        ASSERT_EQ(button != nullptr, player.label.has_value()) << player.loginId;
        // The button is registered in two ways, by mark and as an interactive node; both lookups
        // must agree, also when both find nothing.
        EXPECT_EQ(options->getInteractiveNode(option_dialog::AccountButton), button);
        EXPECT_EQ(std::ranges::count(visibleTexts(*options), localized("google_play_game_service")),
                  button ? 1 : 0);
        if (button) {
            EXPECT_THAT(visibleTexts(*button), ElementsAre(*player.label));
        }
    }
}

TEST_F(SharedDialogs, TheOptionsShowTheWholeUserNumberAndTickTheSideOfThePushSwitch)
{
    AppConf::instance()->loginid("G-1234");
    // The largest signed 64-bit number, which would come out changed if it passed through a
    // narrower integer or a floating-point value.
    VolatileData::instance()->localuser().idx_user(9'223'372'036'854'775'807);
    Panel* options = NodeBuilder::createOptionDialog();
    EXPECT_THAT(visibleTexts(*options), Contains("9223372036854775807"));

    auto& push = marked<CheckBox>(*options, option_dialog::NotificationSwitch);
    for (const bool checked : {true, false}) {
        push.setChecked(checked);
        // The switch holds a tick for either side and shows one by the visibility of the tick's
        // parent, so the parent is what has to be asked.
        const auto ticks = NodeFixture::sprites(&push, "dlg_option_btn_check.png");
        const auto shown = std::ranges::find_if(
            ticks, [](const engine::Node* tick) { return tick->getParent()->isVisible(); });
        ASSERT_NE(shown, ticks.end());
        // The two sides are 63 for checked and 169 for unchecked.
        EXPECT_EQ((*shown)->getPosition().x, checked ? 63 : 169);
    }
}

TEST_F(SharedDialogs, TheSoundSwitchesStandSideBySideUnderTheLinks)
{
    AppConf::instance()->loginid("");
    const Panel* options = NodeBuilder::createOptionDialog();
    // The position belongs to the switch's holder, not to the switch. The parentheses around the
    // expected point keep the comma in its braces from splitting the macro's arguments.
    for (const auto& [id, x] :
         {std::pair{option_dialog::SoundSwitch, 846.F}, {option_dialog::MusicSwitch, 1006.F}})
        EXPECT_EQ(marked(*options, id).getParent()->getPosition(), (engine::Vec2{x, 180}));
}

TEST_F(SharedDialogs, TheOptionsSoundSwitchesShowTheirTwoFacesAsTheyAre)
{
    AppConf::instance()->loginid("");
    Panel* options = NodeBuilder::createOptionDialog();
    for (const auto& [id, stem] :
         {std::pair{option_dialog::SoundSwitch, "menu_sound"}, {option_dialog::MusicSwitch, "menu_music"}}) {
        auto& box = marked<CheckBox>(*options, id);
        // Here checked means on, the reverse of the pause menu's switches, and both states have a
        // picture of their own in place of the shared unchecked one.
        for (const bool checked : {true, false}) {
            box.setChecked(checked);
            EXPECT_EQ(NodeFixture::displays(&box, std::string(stem) + "_on.png"), checked) << stem;
            EXPECT_EQ(NodeFixture::displays(&box, std::string(stem) + "_off.png"), !checked) << stem;
            EXPECT_FALSE(NodeFixture::displays(&box, "menu_unchecked.png")) << stem;
        }
    }
}

TEST_F(SharedDialogs, TheOptionsLinksFailOnABrokenTextOfThePackageAsTheirOtherTextsDo)
{
    AppConf::instance()->loginid("G-1234");
    // The package's English texts, shadowed by a file that holds just the one key, with a byte that is not
    // UTF-8.
    for (const std::string key : {"homepage", "promotion_code"}) {
        // A new folder in each pass breaks one key at a time, so a failure can be laid to that
        // key's link.
        const TempFolder texts;
        // The key is a std::string, since two string literals could not be joined with a plus
        // sign.
        texts.write("locale_en.ns", "[smap:[:" + key + "][as:Help\xff]]");
        std::vector<std::string> folders = engine::Files::instance().getSearchPaths();
        folders.insert(folders.begin(), texts.path());
        engine::Files::instance().setSearchPaths(folders);
        // The reset has to come after the change of paths and before the load, so that the load
        // finds the shadowing file.
        ResourceBank::instance()->reset();
        TextData::instance()->load("en");

        EXPECT_THAT([] { NodeBuilder::createOptionDialog(); },
                    FailsWith("libp::conv_to_u16() input is not valid"))
            << key;
        // Without this, the next pass would copy a list that still begins with this pass's folder,
        // which is gone by then.
        folders.erase(folders.begin());
        engine::Files::instance().setSearchPaths(folders);
        ResourceBank::instance()->reset();
    }
}

TEST_F(SharedDialogs, AnUnlistedLanguageFallsBackToTheFirstRowSoThatAPickIsStillHeard)
{
    // The command returns the position of the row in the list, so Korean stands in the eighth row,
    // counted from 0.
    EXPECT_EQ(sendCommand(*NodeBuilder::createLanguageDialog("ko"), language_dialog::GetCheckedRow), 7);

    Panel& dialog = *show(NodeBuilder::createLanguageDialog("xx"));
    // The rows are two steps down: the dialog knows the list, and the list knows the container
    // that holds the rows.
    const auto& list = dynamic_cast<const ContainerNode&>(*dialog.getInteractiveNode(language_dialog::List));
    const auto& rows = dynamic_cast<const ContainerNode&>(*list.getInteractiveNode(language_dialog::Rows));
    const auto row = [&rows](int index) {
        return dynamic_cast<PushButton*>(rows.getInteractiveNode(language_dialog::FirstRow + index));
    };
    // A group must start on a row: with none checked, the dialog would not build, or, with a group that bound
    // no rows, closing it would report the first row whichever was tapped.
    EXPECT_TRUE(row(0)->isChecked());
    // A tap on another row must move the choice there and release the fallback row.
    tap(*row(2));
    EXPECT_EQ(sendCommand(dialog, language_dialog::GetCheckedRow), 2);
    EXPECT_FALSE(row(0)->isChecked());
}

TEST_F(SharedDialogs, TheLanguageFrameHoldsItsTitleCloseButtonAndListAndTheTicksFitTheirRows)
{
    const Panel* dialog = NodeBuilder::createLanguageDialog("fr");
    // The dialog has just the frame as its child, so the three children counted next are the
    // title, the close button and the list.
    ASSERT_EQ(dialog->getChildren().size(), 1U);
    const engine::Node& frame = *dialog->getChildren().front();
    EXPECT_EQ(frame.getChildren().size(), 3U);

    const auto& list = dynamic_cast<const ContainerNode&>(*dialog->getInteractiveNode(language_dialog::List));
    // Walks the whole tree under the rows with a stack in place of recursion. Visibility is not
    // looked at, so hidden ticks are measured and counted too.
    std::vector<const engine::Node*> pending{list.getInteractiveNode(language_dialog::Rows)};
    int ticks = 0;
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        // Any sprite found below the rows is taken for a tick, so another picture added to a row
        // would be measured here and would upset the count of nine.
        if (dynamic_cast<const engine::Sprite*>(node)) {
            // The tick is drawn at its own size, within its row and clear of the name beside it.
            ++ticks;
            EXPECT_EQ(node->getScaleY(), 1);
            EXPECT_LE(node->getContentSize().height, 72);
            // The name must remain the first child beside the tick, because it is found by that
            // place.
            const engine::Node& name = *node->getParent()->getChildren().front();
            EXPECT_LT(node->getBoundingBox().Right(), name.getBoundingBox().Left());
        }
        for (const engine::Node* child : node->getChildren())
            pending.push_back(child);
    }
    EXPECT_EQ(ticks, 9);
}

TEST_F(SharedDialogs, TheKeypadTypesAtMostSixteenCharactersInGroupsOfFour)
{
    using namespace promotion_code;
    Panel& keypad = *show(NodeBuilder::createPromotionalCodeDialog());
    // Cells count along rows of seven from the lower left: A is 0, 5 is 7, 0 is 14.
    constexpr int A = 0;
    constexpr int Zero = 14;
    // These close the second and third rows: 7 + 6 = 13 and 14 + 6 = 20.
    constexpr int Enter = 13;
    constexpr int Erase = 20;
    const auto press = [&](int cell) {
        tap(dynamic_cast<engine::Node&>(*keypad.getInteractiveNode(FirstKey + cell)));
    };
    const auto display = [&] { return visibleTexts(marked(keypad, Display)); };

    // Erasing with nothing typed must do no harm and leave the display empty.
    press(Erase);
    EXPECT_THAT(display(), testing::IsEmpty());
    for (int cell = A; cell < A + 5; ++cell)
        press(cell);
    EXPECT_THAT(display(), ElementsAre("ABCD E"));
    // Removing the E also removes the space before it, so that no gap is left hanging after the
    // fourth letter.
    press(Erase);
    EXPECT_THAT(display(), ElementsAre("ABCD"));
    // Four letters and 13 zeros make 17, one more than fits, so the last press must be dropped.
    for (int i = 0; i < 13; ++i)
        press(Zero);
    press(Enter);
    // The stored code has no spaces; the groups of four exist on the display alone.
    EXPECT_EQ(keypad.getExtra<std::string>(), "ABCD000000000000");
    EXPECT_THAT(display(), ElementsAre("ABCD 0000 0000 0000"));
    // These cells of the grid carry no key: the end of the first row, and the places just left of
    // Enter and Erase.
    for (const int gap : {6, 12, 19})
        EXPECT_EQ(keypad.getInteractiveNode(FirstKey + gap), nullptr);
    EXPECT_EQ(&marked(keypad, EnterKey), keypad.getInteractiveNode(FirstKey + Enter));
}

TEST_F(SharedDialogs, ARewardListsItsPrizes)
{
    EXPECT_THAT(visibleTexts(*NodeBuilder::createPromotionCodeRewardDialog(2)),
                ElementsAre("Reward", "+30000", "+100", "+5", "+5"));
    EXPECT_THAT(visibleTexts(*NodeBuilder::createPromotionCodeRewardDialog(13)),
                ElementsAre("Reward", "+700"));
    // Valid types are not one unbroken range: 3 and 10 lie between the working 2 and 13 and are
    // still refused.
    for (const int type : {0, 3, 10, 17})
        EXPECT_THROW(NodeBuilder::createPromotionCodeRewardDialog(type), libp::error);
}

TEST_F(SharedDialogs, ARewardOfThreeRowsMovesThemRightToStayCentred)
{
    struct Case {
        int type;
        std::vector<std::pair<const char*, float>> icons; // from the frame's centre
    };
    // With the shield missing, type 1 has its three icons 80 further right than type 2: -320
    // becomes -240, -110 becomes -30 and 90 becomes 170.
    for (const Case& reward :
         {Case{1, {{"icon_gold.png", -240}, {"icon_ruby.png", -30}, {"icon_starting_blade.png", 170}}},
          Case{2,
               {{"icon_gold.png", -320},
                {"icon_ruby.png", -110},
                {"icon_starting_blade.png", 90},
                {"icon_starting_shield.png", 250}}},
          Case{13, {{"icon_ruby.png", -40}}}}) {
        Panel* dialog = NodeBuilder::createPromotionCodeRewardDialog(reward.type);
        // The frame is the dialog's first child, and its middle is the zero point of the offsets
        // above.
        const engine::Vec2 centre = middleOf(*dialog->getChildren().front());
        for (const auto& [icon, x] : reward.icons) {
            const engine::Vec2 at = middleOf(*NodeFixture::sprite(dialog, icon)) - centre;
            EXPECT_NEAR(at.x, x, 0.01) << reward.type << icon;
            EXPECT_NEAR(at.y, -30, 0.01) << reward.type << icon;
            // Each prize has a row of its own on the frame, with its icon at the row's origin.
            const engine::Node* picture = NodeFixture::sprite(dialog, icon);
            EXPECT_EQ(picture->getPosition(), engine::Vec2()) << reward.type << icon;
            EXPECT_EQ(picture->getParent()->getParent(), dialog->getChildren().front().get()) << icon;
        }
        EXPECT_EQ(NodeFixture::sprites(dialog, "icon_starting_shield.png").size(),
                  reward.type == 2 ? 1U : 0U);
    }
}

/// Without the game's art, so that a step that makes a picture fails.
class SharedDialogsWithoutArt : public TouchFixture {
protected:
    SharedDialogsWithoutArt() : TouchFixture("en") {}
};

TEST_F(SharedDialogsWithoutArt, ARewardChecksItsTypeOnlyOnceItsFrameIsMade)
{
    // Type 0 is refused when the art is there. Here the missing frame is reported first, so the
    // type is looked at after the frame is made.
    EXPECT_THAT([] { NodeBuilder::createPromotionCodeRewardDialog(0); }, FailsWith("dlg_frame_alert.png"));
}

TEST_F(SharedDialogs, ARewardsAmountsEndAFixedWayRightOfTheirIcons)
{
    Panel* reward = NodeBuilder::createPromotionCodeRewardDialog(2);
    // Each amount is the label that follows its icon.
    const auto gap = [reward](const std::string& icon, const std::u16string& amount) {
        engine::Sprite* picture = NodeFixture::sprite(reward, icon);
        const auto& line = picture->getParent()->getChildren();
        // The step past the icon may land on the end of the list, which is why the next line tests
        // for it before reading the node.
        const auto next = std::ranges::find(line, picture) + 1;
        const auto* label = next == line.end() ? nullptr : dynamic_cast<const IFontLabel*>(next->get());
        EXPECT_TRUE(label && label->getText() == amount) << icon;
        // After a failed check this returns 0 and the comparisons below fail as well, instead of
        // reading a missing label.
        return label ? label->getBoundingBox().Right() - picture->getPosition().x : 0;
    };
    EXPECT_NEAR(gap("icon_gold.png", u"+30000"), 140, 0.01);
    EXPECT_NEAR(gap("icon_ruby.png", u"+100"), 120, 0.01);
    EXPECT_NEAR(gap("icon_starting_blade.png", u"+5"), 90, 0.01);
    EXPECT_NEAR(gap("icon_starting_shield.png", u"+5"), 80, 0.01);
}

TEST_F(SharedDialogs, TheLeaguesRaisedTabIsReckonedFromThePlayersLeagueEvenWhenTheHeaderRefusesIt)
{
    const char* outOfRange = "AppConst::IconLeague() index is out of range.";
    const char* none = "(nothing was thrown)";
    struct Case {
        int league;
        int raisedTab; // from the left; -1 for none
        const char* error;
    };
    // A league below the table still raises the first tab, as (league - 1) / 3 + 1 gives, before the header
    // fails.
    for (const auto& [league, raisedTab, error] : {Case{1, 0, none},
                                                   {3, 0, none},
                                                   {4, 1, none},
                                                   {12, 3, none},
                                                   {15, 4, none},
                                                   {0, 0, outOfRange},
                                                   {16, -1, outOfRange}}) {
        SCOPED_TRACE(league);
        // The league is changed in a copy of the sample and stored before the dialog is built.
        auto user = sampleUser();
        user.insert_override("idx_league", league);
        VolatileData::instance()->localuser_update(user);
        Panel* dialog = NodeBuilder::createLeagueDialog();
        EXPECT_ERROR(sendCommand(*dialog, league_dialog::Fill, {}), error);

        // Looked up after the error, because the tabs are placed before the header fails and must
        // be there in both cases.
        const auto raised = NodeFixture::sprites(dialog, "dlg_league_tab_focused.png");
        const auto others = NodeFixture::sprites(dialog, "dlg_league_tab_other.png");
        EXPECT_EQ(raised.size() + others.size(), 5U);
        if (raisedTab < 0) {
            EXPECT_TRUE(raised.empty());
            continue;
        }
        ASSERT_EQ(raised.size(), 1U);
        // The raised tab's place is the number of other tabs whose position lies to its left.
        EXPECT_EQ(std::ranges::count_if(others,
                                        [&raised](const engine::Node* tab) {
                                            return tab->getPosition().x < raised[0]->getPosition().x;
                                        }),
                  raisedTab);
    }
}

TEST_F(SharedDialogs, TheLeagueLeavesOutMalformedRows)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    // The second rival has a league above the table, and the next two entries are a bare number
    // and an empty map. They are left out, but they still use up their places, so Zed is ranked 5
    // and not 2.
    sendCommand(*dialog, league_dialog::Fill,
                {sampleRival(1, "Ann", 5, 700), sampleRival(2, "Lost", 16, 690), 7,
                 libp::DynamicMap<std::string>(), sampleRival(3, "Zed", 5, 610)});
    EXPECT_THAT(visibleTexts(*dialog->getInteractiveNode(league_dialog::List)),
                ElementsAre("1", "Ann", "700", "5", "Zed", "610"));
}

TEST_F(SharedDialogs, TheLeaguesPositionBarRunsBehindThePageBesideTheList)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    libp::DynamicList rivals;
    for (int rank = 0; rank < 8; ++rank)
        rivals.push_back(sampleRival(100 + rank, "Rival", 5, 900 - rank));
    sendCommand(*dialog, league_dialog::Fill, rivals);
    const auto& list = dynamic_cast<const engine::Node&>(*dialog->getInteractiveNode(league_dialog::List));
    const auto& siblings = list.getParent()->getChildren();
    // The bar has no mark of its own here, so it is picked out among the list's siblings by its
    // type.
    const auto bar = std::ranges::find_if(
        siblings, [](const auto& node) { return dynamic_cast<const ScrollViewIndicator*>(node.get()); });
    ASSERT_NE(bar, siblings.end());
    EXPECT_EQ((*bar)->getPosition(), list.getPosition() + (engine::Vec2{399, 0}));
    // At the default z, under the page (z 1), whose picture leaves it a slot.
    EXPECT_EQ((*bar)->getZOrder(), 0);
}

TEST_F(SharedDialogs, ALeagueRowShowsTheNicknameAtItsOwnSizeFromItsPlace)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    // Sixteen of a wide letter would tempt a label to shrink; the scale of 1 below shows that it
    // does not.
    sendCommand(*dialog, league_dialog::Fill, {sampleRival(1, "WWWWWWWWWWWWWWWW", 5, 700)});
    // The nickname is the one text in the row drawn with this label class, so the type is enough
    // to find it.
    const auto labels = NodeFixture::all<engine::Label>(
        &dynamic_cast<engine::Node&>(*dialog->getInteractiveNode(league_dialog::List)));
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0]->getScaleX(), 1);
    EXPECT_NEAR(labels[0]->getBoundingBox().Left(), 258, 0.01);
    EXPECT_NEAR(labels[0]->getPosition().y, 32.5, 0.01);
}

TEST_F(SharedDialogs, TheLeaguesRemainingTimeIsABuiltLabelReplacedAtEachCall)
{
    Panel* dialog = NodeBuilder::createLeagueDialog();
    // An empty list is accepted by Fill, and the remaining time can still be set afterwards.
    sendCommand(*dialog, league_dialog::Fill, {});
    engine::Node& holder = marked(*dialog, league_dialog::RemainingTimeHolder);
    sendCommand(*dialog, league_dialog::SetRemainingTime, std::string("Ends in: 1d 0h 0m"));
    const engine::Node* first = holder.getChildByTag(DisplayTag::Value);
    sendCommand(*dialog, league_dialog::SetRemainingTime, std::string("Ends in: 0d 23h 59m"));
    // One child after two calls shows that the earlier label was taken out of the holder and not
    // merely covered by the new one.
    ASSERT_EQ(holder.getChildren().size(), 1U);
    const engine::Node* second = holder.getChildByTag(DisplayTag::Value);
    EXPECT_NE(second, first);
    EXPECT_THAT(visibleTexts(holder), ElementsAre("Ends in: 0d 23h 59m"));
    EXPECT_EQ(second->getScaleX(), 0.5F);
    EXPECT_EQ(second->getAnchor(), engine::anchor::Left);
}

TEST_F(SharedDialogs, DefenceRowsKeepTheirNumbersAroundMalformedOnes)
{
    using namespace defence_dialog;
    Panel* dialog = NodeBuilder::createDefenceDialog();
    auto withoutReplay = sampleAttack({});
    // A replay number that is not a number makes the entry malformed.
    withoutReplay.insert_override("idx_replay", "none");
    // Buttons are numbered from the end of the list: of five entries the first gets 4 and the last
    // gets 0. The three in the middle give no row, yet their numbers 3, 2 and 1 stay unused.
    sendCommand(*dialog, Fill,
                {sampleAttack({.nickname = "Top", .minutesAgo = 90}), sampleAttack({.item = 5}),
                 withoutReplay, 7,
                 sampleAttack({.nickname = "Bottom", .minutesAgo = 71 * 60, .canRevenge = false})});

    // A row has no mark of its own and is reached as the parent of its replay button.
    const auto rowTexts = [dialog](int row) {
        return visibleTexts(*marked(*dialog, FirstReplayButton + row).getParent());
    };
    // Ages are cut down to whole units: 90 minutes read as 1 hour, and 71 hours as 2 days, since
    // 72 would be needed for 3.
    EXPECT_THAT(rowTexts(4), IsSupersetOf({"Top", "1 h ago", "-12", "Revenge"}));
    EXPECT_THAT(rowTexts(0), IsSupersetOf({"Bottom", "2 d ago"}));
    EXPECT_THAT(rowTexts(0), Not(Contains("Revenge")));
    for (const int row : {1, 2, 3})
        EXPECT_EQ(dialog->getMarkedNode(FirstReplayButton + row), nullptr);
}

TEST_F(SharedDialogs, AnAttackersNameStandsUnscaledWithItsLeftEdgeAtTheSameSpotWhateverItsLength)
{
    using namespace defence_dialog;
    for (const std::string name : {"Bob", "WWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        Panel* dialog = NodeBuilder::createDefenceDialog();
        sendCommand(*dialog, Fill, {sampleAttack({.nickname = name})});
        engine::Node& row = *marked(*dialog, FirstReplayButton).getParent();
        const auto labels = NodeFixture::all<engine::Label>(&row);
        // The row may hold other labels of this class, so the right one is found by its text.
        const auto label = std::ranges::find(labels, name, &engine::Label::getText);
        ASSERT_NE(label, labels.end());

        const engine::Node& shown = **label;
        EXPECT_EQ((*label)->getFontSize(), 24);
        EXPECT_EQ(shown.getScaleX(), 1);
        EXPECT_EQ(shown.getParent(), &row);
        // Taking the anchor's share of the width from the position gives the left edge for
        // whatever anchor the label uses. The result must be 210 for three letters as well as for
        // sixteen.
        const float left = shown.getPosition().x - shown.getAnchor().x * shown.getContentSize().width;
        EXPECT_FLOAT_EQ(left, 210);
        EXPECT_FLOAT_EQ(shown.getPosition().y, row.getContentSize().height / 2 + 25);
    }
}

} // namespace

/*
 * Checks the dialogs that pick, describe, sell and upgrade outfits by building them and reading
 * back their texts, pictures and buttons. The picker's tests share a user record: a test sets a
 * level in it, opens the dialog on it, then changes the level and sends RefreshOutfit, after which
 * the row must match. The help sheet and the upgrade dialog are built straight from outfit data.
 * Where a builder should fail, the expected message also tells which of its steps came first.
 */
#include "builders/NodeFixture.h"
#include "builders/board/OutfitNodes.h"
#include "builders/dialogs/OutfitDataDialog.h"
#include "builders/dialogs/OutfitPickDialog.h"
#include "builders/dialogs/TextNodes.h"
#include "builders/dialogs/UpgradePlayerDialog.h"
#include "engine/files/Files.h"
#include "game/rules/AppConst.h"
#include "services/files/ResourceBank.h"
#include "support/ErrorMatchers.h"
#include "support/SampleUser.h"
#include "support/TempFolder.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/PushButtonGroup.h"
#include "ui/widgets/ScrollView.h"

using namespace NodeBuilder;
using namespace outfit_pick;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Two numberings that agree for this outfit: a row's panel is found by outfit number, the check
// and price buttons by position in the list.
constexpr int Knight = 1;
constexpr int KnightRow = 1;

// The user reference is initialised from the record, so the record has to stay declared above it.
// The dialog is null until open() runs, and the lookups below dereference it.
class OutfitPick : public NodeFixture {
protected:
    void setLevel(int outfit, int level) { user.outfit().cast_mutable().set(outfit, level); }
    void open(int worn) { dialog = show(createOutfitPickDialog(user.cast_immutable(), worn)); }
    // Writes the level before sending the command, because the command carries the outfit's number
    // and not its level.
    void reachLevel(int outfit, int level)
    {
        setLevel(outfit, level);
        sendCommand(*dialog, RefreshOutfit, outfit);
    }

    ScrollView& list() { return marked<ScrollView>(*dialog, List); }
    Panel& row(int outfit) { return marked<Panel>(list(), FirstOutfitRow + outfit); }
    int wornRow() { return marked<PushButtonGroup>(*dialog, WornGroup).getPressedButton(); }

    libp::DynamicMap<std::string> record = sampleUser();
    LocalUserDataBaseRef<false> user{record};
    Panel* dialog = nullptr;
};

TEST_F(OutfitPick, AnOutfitCanBeWornOnceItIsBought)
{
    setLevel(Knight, Outfit::NotOwned);
    open(Outfit::Starter);
    EXPECT_THAT(visibleTexts(row(Knight)), UnorderedElementsAre("Knight", "200", "10%", "10%", "Buy", "200"));
    EXPECT_TRUE(displays(&row(Knight), "dlg_icon_lock.png"));
    tap(marked(list(), FirstCheckButton + KnightRow));
    EXPECT_EQ(wornRow(), 0);

    // Level 0 already counts as owned, so the row turns from buying at 200 to upgrading at 50 and
    // loses its lock.
    reachLevel(Knight, 0);
    EXPECT_THAT(visibleTexts(row(Knight)),
                UnorderedElementsAre("Knight", "200", "10%", "10%", "Upgrade", "50"));
    EXPECT_FALSE(displays(&row(Knight), "dlg_icon_lock.png"));
    tap(marked(list(), FirstCheckButton + KnightRow));
    EXPECT_EQ(wornRow(), KnightRow);
}

TEST_F(OutfitPick, EveryLevelBelowZeroIsOfferedForPurchase)
{
    // Ownership goes by the sign of the level, so -2 must look the same as the named constant.
    for (const int level : {Outfit::NotOwned, -2}) {
        setLevel(Knight, level);
        open(Outfit::Starter);
        EXPECT_TRUE(displays(&row(Knight), "dlg_icon_lock.png")) << level;
        EXPECT_FALSE(marked<PushButton>(row(Knight), outfit_row::CheckButton).isTouchable()) << level;
        EXPECT_THAT(visibleTexts(marked(row(Knight), outfit_row::Caption)), ElementsAre("Buy")) << level;
        EXPECT_THAT(visibleTexts(marked(row(Knight), outfit_row::Price)), ElementsAre("200")) << level;
    }
}

TEST_F(OutfitPick, TheTopLevelEndsTheUpgradesWhetherReachedNowOrEarlier)
{
    setLevel(Knight, AppConst::MaxOutfitLevel - 1);
    open(Knight);
    int offers = 0;
    const auto tapPrice = [&] {
        // The list is looked up at each call, so after a reopening the handler lands on the new
        // dialog's button.
        onClick(list(), FirstPriceButton + KnightRow, [&] { ++offers; });
        tap(marked(list(), FirstPriceButton + KnightRow));
    };
    tapPrice();
    EXPECT_EQ(offers, 1);

    // The first pass reaches the top in the open dialog; the second builds the dialog from a
    // record already at the top. In both, a tap on the price must add nothing, so the count stays
    // at 1.
    for (const bool reopened : {false, true}) {
        if (reopened)
            open(Knight);
        reachLevel(Knight, AppConst::MaxOutfitLevel);
        EXPECT_THAT(visibleTexts(row(Knight)), UnorderedElementsAre("Knight", "320", "50%", "50%", "Max"));
        EXPECT_FALSE(displays(&row(Knight), "icon_ruby.png"));
        tapPrice();
        EXPECT_EQ(offers, 1);
    }
}

TEST_F(OutfitPick, TheStarterHasNoBadgesAndIsPaidInGold)
{
    setLevel(Outfit::Starter, 0);
    open(Outfit::Starter);
    reachLevel(Outfit::Starter, 1);
    EXPECT_THAT(visibleTexts(row(Outfit::Starter)),
                UnorderedElementsAre("Classic", "160", "Upgrade", "20000"));
    EXPECT_TRUE(displays(&row(Outfit::Starter), "icon_gold.png"));
    EXPECT_EQ(marked(row(Outfit::Starter), outfit_row::Price).getScaleX(), 0.6F);
}

TEST_F(OutfitPick, OpensOnTheRowOfTheWornOutfit)
{
    open(Outfit::Elite);
    EXPECT_EQ(wornRow(), 11);
    // Count matches no row, and the builder then fails instead of opening with nothing selected.
    EXPECT_THAT([&] { open(Outfit::Count); }, FailsWith("selected_idx is not solved"));
}

using OutfitDialogs = NodeFixture;

TEST_F(OutfitDialogs, TheHelpSheetNamesWhatTheOutfitHas)
{
    const auto linesOf = [](int outfit) {
        return visibleTexts(*createOutfitDataDialog(AppConst::MakeOutfitData(outfit, 0)));
    };
    EXPECT_THAT(linesOf(Outfit::Starter), ElementsAre(localized("attribute"), localized("hit_point")));
    EXPECT_THAT(linesOf(Outfit::Legend),
                ElementsAre(localized("attribute"), localized("hit_point"), localized("all_resistance"),
                            localized("gem_steal_bonus"), localized("revival")));
}

TEST_F(OutfitDialogs, AnUpgradeComparesTwoLevelsAndAPurchaseShowsOne)
{
    const OutfitData first = AppConst::MakeOutfitData(Outfit::Legend, 0);
    const OutfitData second = AppConst::MakeOutfitData(Outfit::Legend, 1);
    // Levels count from 0 in the data and from 1 on screen, so level 1 reads "level 2". The
    // figures come in pairs, old then new: 400 to 450, 30% to 40%, 20% to 40%.
    EXPECT_THAT(visibleTexts(*createUpgradePlayerDialog(first, second)),
                ElementsAre("Upgrade", "750", "Upgrade", "400", "450", "30%", "40%", "20%", "40%",
                            "Upgrade to level 2"));
    EXPECT_THAT(visibleTexts(*createUpgradePlayerDialog(first)),
                ElementsAre("Buy", "2000", "Buy", "400", "30%", "20%", localized("are_you_sure_to_buy")));
}

/// The frames that a portrait draws, to tell one outfit's from another's.
std::vector<std::pair<float, float>> framesOf(engine::Node* portrait)
{
    std::vector<std::pair<float, float>> frames;
    for (const engine::Sprite* sprite : NodeFixture::all<engine::Sprite>(portrait))
        frames.emplace_back(sprite->getTextureRect().x, sprite->getTextureRect().y);
    return frames;
}

TEST_F(OutfitDialogs, AnUpgradeShowsTheOutfitAsItIsAndPricesTheLevelItGoesTo)
{
    // Two different outfits, so that the source of each part can be told: the portrait must be the
    // Knight's, while 750 is the price of the Legend's level 1.
    Panel* dialog = createUpgradePlayerDialog(AppConst::MakeOutfitData(Knight, 0),
                                              AppConst::MakeOutfitData(Outfit::Legend, 1));
    engine::Node* portrait = sprite(dialog, "dlg_upgp_frame1.png")->getChildren().at(0);
    EXPECT_EQ(framesOf(portrait), framesOf(createMergedPortrait(Knight)));
    EXPECT_THAT(visibleTexts(marked(*dialog, DialogId::Yes)), ElementsAre("750", "Upgrade"));
}

TEST_F(OutfitDialogs, AnUpgradeIsPricedBeforeItsLevelsAreCompared)
{
    // An outfit outside the table, which has none of the attributes that the current one has.
    OutfitData unknown;
    unknown.outfit = Outfit::Count;
    unknown.level = 1;
    EXPECT_THAT([&] { createUpgradePlayerDialog(AppConst::MakeOutfitData(Knight, 0), unknown); },
                FailsWith("AppConst::CostOutfitUpgrade() index is out of range."));
}

TEST_F(OutfitDialogs, EachLineOfAnUpgradeComparesOneAttributeAtBothLevels)
{
    OutfitData next = AppConst::MakeOutfitData(Knight, 1);
    // With this attribute emptied, its line must still read 10% against 0%. Were the empty one
    // skipped, the next attribute's 20% would slide up beside the wrong old value.
    next.attribute1 = {};
    Panel* dialog = createUpgradePlayerDialog(AppConst::MakeOutfitData(Knight, 0), next);
    EXPECT_THAT(visibleTexts(*sprite(dialog, "dlg_upgp_frame0.png")->getChildren().at(0)),
                ElementsAre("200", "230", "10%", "0%", "10%", "20%"));
}

TEST_F(OutfitDialogs, APurchaseFailsOnABrokenQuestionOfThePackage)
{
    // The package's English texts, shadowed by a file that holds just the question, with a byte that is not
    // UTF-8.
    const TempFolder texts;
    texts.write("locale_en.ns", "[smap:[:are_you_sure_to_buy][as:Buy it?\xff]]");
    std::vector<std::string> folders = engine::Files::instance().getSearchPaths();
    // The folder goes in front so that its file is found before the package's own. The bank is
    // reset and the texts loaded after that, or the earlier texts would stay in use.
    folders.insert(folders.begin(), texts.path());
    engine::Files::instance().setSearchPaths(folders);
    ResourceBank::instance()->reset();
    TextData::instance()->load("en");

    EXPECT_THAT([] { createUpgradePlayerDialog(AppConst::MakeOutfitData(Knight, Outfit::NotOwned)); },
                FailsWith("libp::conv_to_u16() input is not valid"));
    // The search paths and the bank are shared by the whole process, so the temporary folder is
    // taken out again before it goes away.
    folders.erase(folders.begin());
    engine::Files::instance().setSearchPaths(folders);
    ResourceBank::instance()->reset();
}

} // namespace

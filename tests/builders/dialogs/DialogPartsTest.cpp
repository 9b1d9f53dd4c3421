/*
 * Checks the parts from which dialogs are put together: outlined and localized texts, league and
 * upgrade names, price buttons, popups and small animations. Parts whose tree tells enough are
 * built and inspected without being shown; those that need time, taps or pixels are put into the
 * fixture's scene first. Places on the screen are given from its middle, and children of a dialog
 * or button are found by their DialogId mark. Several tests check in which way bad input fails,
 * since the builders differ in that.
 */
#include "builders/dialogs/Dialog.h"
#include "builders/dialogs/LeagueNames.h"
#include "builders/dialogs/Popups.h"
#include "builders/dialogs/PurchaseButtons.h"
#include "builders/dialogs/Shapes.h"
#include "builders/dialogs/UpgradeSummaries.h"
#include "game/rules/MonsterKind.h"
#include "records/MineKind.h"
#include "support/ErrorMatchers.h"
#include "support/UiFixture.h"
#include "ui/Helper.h"

#include <cmath>
#include <numbers>

using namespace engine;
using namespace NodeBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Popups and shapes stand in the middle of the screen, so taps and pixel checks are written as
// offsets from here.
constexpr Vec2 Middle = EngineFixture::DesignSize.center();

using DialogParts = UiFixture;

// An outlined text is a label whose last child is a second label with the filling. Gives null when
// the last child is something else, which is how a text without an outline shows. The label must
// have at least one child, because back() needs one.
const IFontLabel* frontOf(const IFontLabel* outline)
{
    return dynamic_cast<const IFontLabel*>(outline->getChildren().back().get());
}

TEST_F(DialogParts, AnOutlinedTextChangesAsOne)
{
    IFontLabel* number = createNumber(7);
    number->setText(u"1200");
    ASSERT_NE(frontOf(number), nullptr);
    EXPECT_EQ(frontOf(number)->getText(), u"1200");
    // The new text has another width than "7", so the front label must be centred anew and not
    // just given the text.
    EXPECT_EQ(frontOf(number)->getPosition(), number->getContentCenter());

    // The outline font used directly makes no pair. A localized title has one in the first
    // language but none after the switch to Korean.
    EXPECT_EQ(frontOf(buildTextNode(FontId::DigitsOutline, "7")), nullptr);
    EXPECT_NE(frontOf(buildLocalizedTextNode(FontId::Title, "free")), nullptr);
    switchLanguage("ko");
    EXPECT_EQ(frontOf(buildLocalizedTextNode(FontId::Title, "free")), nullptr);
    // The same scale is passed both times; the last argument decides whether it takes effect in
    // this language.
    EXPECT_EQ(buildLocalizedTextNode(FontId::Body, "free", 0.75F, false)->getScaleX(), 1);
    EXPECT_EQ(buildLocalizedTextNode(FontId::Body, "free", 0.75F, true)->getScaleX(), 0.75F);
}

TEST_F(DialogParts, ABrokenTextOfThePackageThrowsWhereABrokenNameIsShown)
{
    // A missing key shows itself, so a key of broken bytes stands for a broken text.
    const std::string broken = "Gem\xff";
    EXPECT_THAT([&] { buildLocalizedTextNode(FontId::Body, broken); },
                FailsWith("libp::conv_to_u16() input is not valid"));
    EXPECT_EQ(buildTextNode(FontId::Body, broken)->getText(), u"Gem\ufffd");
}

TEST_F(DialogParts, LabelsOfEveryFontRebuiltEveryFrameForAMinuteLeaveNothingBehind)
{
    // A countdown, as the dialogs show them, changed in place and also built anew every frame.
    constexpr int Fonts[]{FontId::Body, FontId::Title, FontId::Button, FontId::Digits, FontId::PlayDigits};
    constexpr long long Minute = 60'000;
    constexpr long long FrameMs = 16;
    // One label per font lives through the whole test and only changes its text, while those under
    // holder are thrown away and made again each frame.
    std::vector<IFontLabel*> kept;
    for (const int font : Fonts)
        kept.push_back(show(buildTextNode(font, "")));
    Node* holder = show(Node::create());
    long long elapsed = 0;
    // The elapsed time is shared between calls, so the second call goes on where the first
    // stopped: 625 frames up to ten seconds, then 3125 more.
    const auto rebuildUntil = [&](long long end) {
        for (; elapsed < end; elapsed += FrameMs) {
            const std::string text = Helper::toRemainingSeconds(Minute - elapsed);
            for (IFontLabel* label : kept)
                label->setTextFromUtf8(text);
            holder->removeAllChildren();
            for (const int font : Fonts)
                holder->addChild(buildTextNode(font, text));
            stepAfter(FrameMs);
        }
    };
    // By then every digit has been drawn once.
    rebuildUntil(10'000);
    // Both counts are taken right after a frame with texts of five characters, so equal numbers
    // mean that no object of the 3125 frames in between was left alive.
    const int living = RefCounted::countLiving();

    rebuildUntil(Minute);
    EXPECT_EQ(RefCounted::countLiving(), living);
    // The last frame starts at 59984 ms. The 16 ms that remain are shown as a whole second, so the
    // countdown rounds up.
    EXPECT_EQ(kept.front()->getText(), u"00:01");
}

TEST_F(DialogParts, AFlipBookShowsItsPagesInTurn)
{
    const auto page = [](const char* text) -> Node* { return buildTextNode(FontId::Small, text); };
    // The first number is the tag of the first page, and the following pages count on from it. The
    // 0.9 s are for the whole round, so each of the three pages stays for 0.3 s.
    const Node* book = show(createRepeatNode(1300000, 0.9F, 5, {page("a"), page("b"), page("c")}));
    EXPECT_THAT(visibleTexts(*book), ElementsAre("a"));
    for (const int index : {0, 1, 2})
        EXPECT_EQ(book->getChildByTag(1300000 + index)->getZOrder(), 5);
    // Half a page's time moves the checks to the middle of a page, at 0.45, 0.75 and 1.05 s, away
    // from the moments of turning.
    stepFor(0.15F);
    for (const char* text : {"b", "c", "a"}) {
        stepFor(0.3F);
        EXPECT_THAT(visibleTexts(*book), ElementsAre(text));
    }
}

TEST_F(DialogParts, ARadiusRingIsAFilledPolygonWithACornerToTheRight)
{
    place(scene(), createRegularPolygon(190, 20, {1, 1, 1, 0.5F}), at(Middle));
    // Half white over black; the corners of a 20-gon lie 190 out, the middles of its sides 187.7.
    EXPECT_TRUE(shows(Middle, {128, 128, 128}, 3));
    EXPECT_TRUE(shows(Middle + Vec2(188.5F, 0), {128, 128, 128}, 3));
    // Corners are 2 pi / 20 apart, so a side has its middle at half of that. The point 189.5 out
    // lies beyond the side but within the circle of 190: a round disc would be lit there, and a
    // polygon turned by half a side would be too.
    const float sideMiddle = std::numbers::pi_v<float> / 20;
    EXPECT_TRUE(shows(Middle + Vec2(std::cos(sideMiddle), std::sin(sideMiddle)) * 189.5F, {0, 0, 0}));
}

TEST_F(DialogParts, LeaguesAndUpgradesAreNamed)
{
    // Leagues count from 1, three to a tier. For 14, (14 - 1) / 3 gives four full tiers with 1
    // left over, hence the second step of the fifth tier.
    EXPECT_EQ(createLeagueName(3), "Bronze League III");
    EXPECT_EQ(createLeagueName(4), "Silver League I");
    EXPECT_EQ(createLeagueShortName(14), "Master II");
    for (const int league : {-1, 0, 16})
        EXPECT_THROW(createLeagueName(league), std::out_of_range);

    // Upgrade levels count from 0, so level 0 is titled LV1. Level -1 is allowed in a description
    // and gives zeros, whereas an unknown kind fails.
    EXPECT_EQ(createMineUpgradeTitle(MineKind::Speed, 0), "Mine Speed LV1");
    EXPECT_EQ(createMineUpgradeDesc(MineKind::Capacity, 0), "Gold stored +500 (1000)");
    EXPECT_EQ(createMineUpgradeDesc(MineKind::Speed, 2), "Mining speed +50% (200%)");
    EXPECT_EQ(createMineUpgradeDesc(MineKind::DeadStock, -1), "Gold per skull +0 (0)");
    EXPECT_THAT([] { createMineUpgradeTitle(3, 0); }, FailsWith("TextMineUpgradeTitle() index is not valid"));
    EXPECT_THAT([] { createMineUpgradeDesc(-1, 0); }, FailsWith("TextMineUpgradeDescription()"));

    EXPECT_THAT(visibleTexts(*createUpgradeCompleteMineContent(MineKind::Speed, 4)),
                ElementsAre("Mining speed", "+50%"));
    EXPECT_THAT(visibleTexts(*createUpgradeCompleteMonsterContent(MonsterKind::Walker, 2)),
                ElementsAre("36", "39"));
    // An unknown kind ends in std::out_of_range here, not in the worded errors of the title and
    // the description.
    EXPECT_THROW(createUpgradeCompleteMineContent(3, 0), std::out_of_range);
}

TEST_F(DialogParts, PricesEndAtTheSamePlaceAndClearTheirIcon)
{
    for (const Button* button :
         {createPurchaseButtonRuby(5), createPurchaseButtonRuby(2000), createPurchaseButtonGold(250000)}) {
        const Rect price = marked(*button, DialogId::PriceLabel).getBoundingBox();
        // 128 is the middle of a button 256 wide, so every price ends at x = 198 and longer ones
        // grow to the left. The icon's centre is at 128 - 47 = 81, so a price has to begin right
        // of 107 to stay clear of it.
        EXPECT_NEAR(price.Right(), 128 + 70, 0.01);
        EXPECT_GT(price.x, marked(*button, DialogId::CurrencyIcon).getPosition().x + 26);
    }
    // The amount is in cents, and the two decimals are written even for nothing.
    EXPECT_THAT(visibleTexts(*createPurchaseButtonCash(199)), ElementsAre("$ 1.99"));
    EXPECT_THAT(visibleTexts(*createPurchaseButtonCash(0)), ElementsAre("$ 0.00"));
}

TEST_F(DialogParts, PriceButtonsMarkTheirIconAndLabel)
{
    struct Look {
        Button* button;
        Size size;
        float iconScale; ///< 0 for none.
        float priceScale;
    };
    for (const auto& [button, size, iconScale, priceScale] : {
             Look{createPurchaseButtonRuby(40), {256, 130}, 0.4F, 0.7F},
             Look{createPurchaseButtonGold(3000), {256, 130}, 0.8F, 0.6F},
             Look{createPurchaseButtonCash(499), {230, 126}, 0, 0.8F},
             Look{createPurchaseButtonFree(), {230, 126}, 0, 0.6F},
         }) {
        EXPECT_EQ(button->getContentSize(), size);
        const Node& price = marked(*button, DialogId::PriceLabel);
        EXPECT_EQ(price.getScaleX(), priceScale);
        Node* icon = button->getMarkedNode(DialogId::CurrencyIcon);
        // A button without an icon must have no marked one at all, and its price moves to the
        // centre. The checks after this need an icon, hence the continue.
        if (iconScale == 0) {
            EXPECT_EQ(icon, nullptr);
            EXPECT_EQ(price.getPosition(), button->getContentCenter());
            continue;
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getScaleX(), iconScale);
        EXPECT_EQ(icon->getPosition(), button->getContentCenter() + Vec2(-47, 0));
    }
}

TEST_F(DialogParts, PopupsAnswerUnderTheirIds)
{
    std::vector<int> answers;
    const auto listen = [&](const Panel* popup, int id) {
        // The id is copied because it is a parameter that ends with this call, while answers is
        // shared and outlives the taps.
        onClick(*popup, id, [&, id] { answers.push_back(id); });
    };
    const Panel* confirm = show(createConfirmPopup("Sure?"));
    listen(confirm, DialogId::Yes);
    listen(confirm, DialogId::No);
    tap(Middle + Vec2(130, -84));
    tap(Middle + Vec2(-130, -84));

    listen(show(createAlertPopup("")), DialogId::Close);
    // Yes of the first popup lies at this place, and that popup is still shown below. The tap must
    // add no answer, so the alert keeps touches from what it covers.
    tap(Middle + Vec2(130, -84));
    tap(Middle + Vec2(0, -84));
    EXPECT_THAT(answers, ElementsAre(DialogId::Yes, DialogId::No, DialogId::Close));
}

TEST_F(DialogParts, TheWaitPopupStaysBlankForHalfASecond)
{
    const Panel* popup = show(createWaitPopup());
    stepFor(0.45F);
    EXPECT_THAT(visibleTexts(*popup), IsEmpty());
    stepFor(0.5F);
    EXPECT_THAT(visibleTexts(*popup), ElementsAre("Processing..."));

    // A third of the way into its second turn, the head has just passed the bottom.
    const Vec2 spinner = Middle - Vec2(150, 0);
    EXPECT_GT(pixelAt(spinner + Vec2(0, -40)).r, 150);
    // y grows upwards, so the bright spot below the centre is the head and the dark one above it
    // is the part of the ring that it left long ago.
    EXPECT_LT(pixelAt(spinner + Vec2(0, 40)).r, 100);
}

TEST_F(DialogParts, AnIconPopsInWithAnOvershoot)
{
    Node* icon = show(Node::create());
    popIn(*icon);
    // Each time is a step from the check before, so the scales belong to 249, 850, 1050 and 1250
    // ms: still nothing, too large, too small, and then at rest.
    for (const auto& [ms, scale] : {std::pair{249, 0.F}, {601, 1.25F}, {200, 0.8F}, {200, 1.F}}) {
        stepAfter(ms);
        EXPECT_NEAR(icon->getScaleX(), scale, 0.001);
    }
}

} // namespace

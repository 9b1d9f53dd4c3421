/*
 * Checks the dialogs that offer or hand over something: the special offer, quests, gifts,
 * exchanged rubies and the extension of supply. Most tests build a dialog, compare its visible
 * texts and pictures, and then pass it to workingButtons, which shows it and taps its common
 * buttons. A button that is missing, hidden or deaf to touches is thereby treated alike. Other
 * tests fix the order in which bad input is noticed, by the error that comes first.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/GiftDialogs.h"
#include "builders/dialogs/QuestDialog.h"
#include "builders/dialogs/SpecialOfferDialog.h"
#include "builders/dialogs/SupplyExtendDialog.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "foundation/time/TimeSpan.h"
#include "records/GiftKind.h"
#include "ui/textures/TextureBank.h"
#include "ui/widgets/Controls.h"

using namespace NodeBuilder;
using libp::MillisPerHour;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

class Offers : public NodeFixture {
protected:
    /// The buttons among the common ones that answer a tap.
    std::vector<int> workingButtons(Panel* dialog)
    {
        // A dialog must be in the scene to be tapped, so this shows it itself. Tests therefore
        // pass one that they have not shown yet.
        show(dialog);
        std::vector<int> clicked;
        // Results come in this order, whatever the layout, so expectations must list the ids the
        // same way.
        for (const int id : {DialogId::Close, DialogId::Yes, DialogId::No, DialogId::SecondVideo}) {
            // Not every dialog has all four buttons; an absent one is simply skipped.
            if (const auto* button = dialog->getMarkedNode<Button>(id)) {
                onClick(*dialog, id, [&clicked, id] { clicked.push_back(id); });
                tap(*button);
            }
        }
        // A test may try several dialogs one after another. Hiding this one keeps it from catching
        // the taps meant for the next.
        dialog->setVisible(false);
        return clicked;
    }
};

TEST_F(Offers, TheSpecialOfferCountsHoursThenMinutesAndNeverLessThanNone)
{
    // Below one hour the text is the number of whole minutes plus one: 3599999 ms hold 59, which
    // gives 60m, and 0 gives 1m. At -1 the division has to round down to -1 to give 0m, where C++
    // division alone would give 0 and thus 1m. Anything earlier is held at 0m.
    const std::pair<long long, const char*> cases[]{
        {72 * MillisPerHour, "72h"},
        {MillisPerHour, "1h"},
        {MillisPerHour - 1, "60m"},
        {0, "1m"},
        {-1, "0m"},
        {-MillisPerHour * 5 / 2, "0m"},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_THAT(visibleTexts(*createEvent2Dialog(left)),
                    UnorderedElementsAre("Special Offer", "1000", "20000", text));
    }
}

TEST_F(Offers, TheSpecialOffersRewardListsTheWholePack)
{
    Panel* dialog = createSpecialOfferRewardDialog();
    EXPECT_THAT(visibleTexts(*dialog),
                ElementsAre("Purchase Complete", "+20000", "+1000", "+10", "+10", "+10", "+10"));
    EXPECT_THAT(workingButtons(dialog), ElementsAre(DialogId::Close));
}

TEST_F(Offers, EachPartOfTheSpecialOffersRewardIsAGroupOfItsIconAndItsAmount)
{
    struct Part {
        const char* icon;
        // Measured from the centre of the frame to the group, while amountX below is measured
        // within the group.
        engine::Vec2 offset;
        float iconScale;
        float amountX;
        const char* amount;
    };
    const Part parts[]{
        {"icon_gold.png", {-150, 10}, 1, 150, "+20000"},
        {"icon_ruby.png", {80, 10}, 0.5F, 140, "+1000"},
        {"icon_starting_blade.png", {-245, -70}, 0.9F, 100, "+10"},
        {"icon_starting_cannon.png", {-95, -70}, 0.9F, 100, "+10"},
        {"icon_starting_cloak.png", {55, -70}, 0.9F, 100, "+10"},
        {"icon_starting_shield.png", {205, -70}, 0.9F, 100, "+10"},
    };
    Panel* dialog = createSpecialOfferRewardDialog();
    const engine::Node& frame = *sprite(dialog, "dlg_frame_alert.png");
    for (const Part& part : parts) {
        SCOPED_TRACE(part.icon);
        const engine::Node* icon = sprite(dialog, part.icon);
        const engine::Node& group = *icon->getParent();
        // The assertions here and on the two children stop the test before the second child is
        // read from a group of another shape.
        ASSERT_EQ(group.getParent(), &frame);
        EXPECT_EQ(group.getPosition(), frame.getContentCenter() + part.offset);
        ASSERT_EQ(group.getChildren().size(), 2U);
        EXPECT_EQ(group.getChildren()[0], icon);
        EXPECT_EQ(icon->getPosition(), engine::Vec2());
        EXPECT_EQ(icon->getScaleX(), part.iconScale);
        const engine::Node& amount = *group.getChildren()[1];
        EXPECT_THAT(visibleTexts(amount), ElementsAre(part.amount));
        EXPECT_EQ(amount.getPosition(), engine::Vec2(part.amountX, 0));
        // With its anchor at the right, an amount ends at amountX and longer numbers grow towards
        // the icon.
        EXPECT_EQ(amount.getAnchor(), engine::anchor::Right);
        EXPECT_EQ(amount.getScaleX(), 0.7F);
    }
}

TEST_F(Offers, AQuestShowsItsPlanetProgressAndReward)
{
    Panel* first = createQuestDialog(0, 7);
    EXPECT_THAT(visibleTexts(*first), ElementsAre("Rookie Mission", "7/30", "50", HasSubstr("Meadow")));
    EXPECT_TRUE(displays(first, "quest0_planet0.png"));
    EXPECT_THAT(workingButtons(first), ElementsAre(DialogId::Yes));

    // Progress beyond the goal is shown as it is and not cut to 30/30.
    EXPECT_THAT(visibleTexts(*createQuestDialog(2, 31)), IsSupersetOf({"31/30", "200"}));
}

TEST_F(Offers, AQuestWithoutAPlanetFailsAtItsPictureBeforeItsReward)
{
    // The quest's number becomes part of the picture's name, as in quest0_planet3.png. No such
    // sprite exists, so the error comes from the texture bank and not from looking up the reward.
    for (const int quest : {3, -1})
        EXPECT_ERROR(createQuestDialog(quest, 0),
                     libp::make_str("TextureBank:make() sprite quest0_planet%0.png is not exists!", quest));
}

TEST_F(Offers, AGiftCanBeTurnedDownOnlyWhileItIsOffered)
{
    Panel* offered = createFloatingGiftDialog(1, GiftKind::Gold, true);
    EXPECT_THAT(visibleTexts(*offered), ElementsAre("Watch a video", "+3000"));
    EXPECT_TRUE(displays(offered, "icon_gold.png"));
    EXPECT_THAT(workingButtons(offered), ElementsAre(DialogId::Yes, DialogId::No));

    Panel* received = createFloatingGiftDialog(15, GiftKind::Ruby, false);
    EXPECT_THAT(visibleTexts(*received), ElementsAre("Reward", "+9"));
    EXPECT_TRUE(displays(received, "icon_ruby.png"));
    // The button for No is still in the tree of a received gift, only hidden, so code that looks
    // it up by its mark keeps working.
    EXPECT_FALSE(marked(*received, DialogId::No).isVisible());

    EXPECT_THAT(workingButtons(createFloatingGiftDialog2(1, GiftKind::Ruby, true)),
                ElementsAre(DialogId::Yes, DialogId::No, DialogId::SecondVideo));
    // Gold and ruby are the kinds that work, so 2 is refused; the second dialog also refuses 16,
    // while 15 was still accepted above.
    EXPECT_THROW(createFloatingGiftDialog(1, 2, true), libp::error);
    EXPECT_THROW(createFloatingGiftDialog2(16, GiftKind::Gold, true), libp::error);
}

TEST_F(Offers, AGiftIsRefusedOnlyOnceItsButtonsAreMade)
{
    // Without the video sign's sheet, a gift that the table cannot size still fails on the sign first.
    TextureBank::instance()->unload("sheet_play_clear.plist");
    const char* missingSign = "TextureBank:make() sprite play_clear_ad_icon.png is not exists!";
    EXPECT_ERROR(createFloatingGiftDialog2(16, GiftKind::Gold, true), missingSign);
    EXPECT_ERROR(createFloatingGiftDialog2(1, 2, true), missingSign);
    // This dialog names the wrong type even with the sheet gone, so its check comes before any
    // need for the sign. The second dialog makes its buttons first and fails on the sprite.
    EXPECT_ERROR(createFloatingGiftDialog(1, 2, true),
                 "NodeBuilder::createFloatingGiftDialog() type is not valid.");
}

TEST_F(Offers, TheVideoSignSitsInTheMiddleOfEachVideoButton)
{
    Panel* gift = createFloatingGiftDialog2(1, GiftKind::Ruby, true);
    for (const int id : {DialogId::Yes, DialogId::SecondVideo}) {
        engine::Node& button = marked(*gift, id);
        const engine::Node* sign = sprite(&button, "play_clear_ad_icon.png");
        // Centred on its own button, apart from a shift of 2 to the left, so the sign follows when
        // a button changes its size.
        EXPECT_EQ(sign->getPosition(), button.getContentCenter() + engine::Vec2(-2, 0));
    }
}

TEST_F(Offers, AnExchangeShowsItsRubies)
{
    Panel* dialog = createCurrencyExchangeResult(100);
    EXPECT_THAT(visibleTexts(*dialog), ElementsAre("Reward", "+100"));
    EXPECT_THAT(workingButtons(dialog), ElementsAre(DialogId::Close));
}

TEST_F(Offers, ASupplyExtensionHasAPriceOnceItsPlanetIsReached)
{
    // A null currency marks an extension that is still locked, where the name of the planet to
    // reach stands in place of the price. Cap 12 shows Halo at planet 0 and costs 40000 from
    // planet 1 on. Cap 8 asks for no planet, so even -1 gets its price.
    const struct {
        int cap;
        int planet;
        const char* shown;
        const char* currency;
    } cases[]{
        {8, 0, "10000", "icon_gold.png"}, {8, -1, "10000", "icon_gold.png"},
        {12, 0, "Halo", nullptr},         {12, 1, "40000", "icon_gold.png"},
        {24, 4, "Vortex", nullptr},       {24, 5, "250000", "icon_gold.png"},
        {28, 5, "500", "icon_ruby.png"},  {32, 5, "1000", "icon_ruby.png"},
        {36, 5, "1500", "icon_ruby.png"},
    };
    for (const auto& offer : cases) {
        SCOPED_TRACE(offer.shown);
        Panel* dialog = createSupplyExtendDialog(offer.cap, offer.planet, true);
        EXPECT_THAT(visibleTexts(*dialog), Contains(offer.shown));
        if (offer.currency) {
            EXPECT_TRUE(displays(dialog, offer.currency));
            EXPECT_THAT(workingButtons(dialog), ElementsAre(DialogId::Yes, DialogId::No));
        } else {
            // Locked offers can only be declined: the Yes button must not answer.
            EXPECT_THAT(workingButtons(dialog), ElementsAre(DialogId::No));
            // The planet is named on a price button that takes no touches.
            EXPECT_THAT(sprites(dialog, "dlg_outfit_btn_off.png"), testing::SizeIs(1));
        }
    }
}

TEST_F(Offers, AFinishedExtensionAndTheTopOfTheScaleAreOnlyReported)
{
    Panel* report = createSupplyExtendDialog(36, 5, false);
    // With false as the last argument the extension is already done, and the dialog reports the
    // old and the new cap, 4 apart, with nothing left to choose.
    EXPECT_THAT(visibleTexts(*report), ElementsAre("Room for More Monsters", "36", "40"));
    EXPECT_THAT(workingButtons(report), ElementsAre(DialogId::Close));

    // Prices belong to exact caps, so 33 counts as the top just like 40 and 44, although 36 still
    // has a price. Planet 8 lies beyond those used above, so a locked planet cannot be what takes
    // the price away.
    for (const int cap : {33, 40, 44}) {
        Panel* top = createSupplyExtendDialog(cap, 8, true);
        EXPECT_THAT(visibleTexts(*top), ElementsAre("Room for More Monsters", "MAX"));
        EXPECT_THAT(workingButtons(top), ElementsAre(DialogId::Close));
    }
}

} // namespace

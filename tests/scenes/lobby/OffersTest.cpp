/*
 * Exercises what the lobby offers beside the game itself: the flying gift, videos for rubies, the
 * interstitial, the special offer, the sign-in of a guest and the quest button. The scripted shell
 * answers videos and purchases with the Yes or No set beforehand, and the messages sent to it are
 * checked as well as the balance. Time matters in many tests: skip moves it on within a visit, and
 * revisit rebuilds the lobby, which decides then which badges it has.
 */
#include "LobbyFixture.h"
#include "builders/dialogs/SpecialOfferDialog.h"
#include "records/GiftKind.h"
#include "services/shell/ShellSignals.h"

using namespace testing;

namespace {

class LobbyOffer : public LobbyFixture {
protected:
    // The amount of one kind of gift in the lowest league, which is where the players of these
    // tests stand.
    static int gift(int kind) { return AppConst::ValueFloatingGift(AppConst::LowestLeague)[kind]; }

    /// The label tagged beside the offer's button, on the button's holder.
    std::vector<std::string> offerTimeLeft() const
    {
        // The label is not a child of the button but hangs in one of the groups beside it, so the
        // search covers the children of the button's parent. The result is empty when no group has
        // the label.
        for (const auto& group : node(lobby::OfferButton).getParent()->getChildren()) {
            if (const engine::Node* label = group->getChildByTag(lobby::OfferTimeLeft))
                return visibleTexts(*label);
        }
        return {};
    }
};

TEST_F(LobbyOffer, TheBadgesTakeTouchesButOnlyTheQuestIsMarked)
{
    enter();
    // The gift is not there in the first minute, so time has to pass before all three badges can
    // be found.
    skip(libp::MillisPerMinute);
    revisit();
    for (const int badge : {lobby::GiftButton, lobby::VideoButton, lobby::OfferButton}) {
        EXPECT_NE(find(badge), nullptr) << badge;
        EXPECT_EQ(scene().getMarkedNode(badge), nullptr) << badge;
    }
    EXPECT_NE(scene().getMarkedNode(lobby::QuestButton), nullptr);
}

TEST_F(LobbyOffer, TheGiftComesAfterAMinuteAndPaysOnceForAWholeVideo)
{
    enter();
    EXPECT_EQ(find(lobby::GiftButton), nullptr);
    skip(libp::MillisPerMinute);
    revisit();
    stepFor(3000);

    shell.video = ScriptedShell::Answer::No;
    // After an aborted video the gift is still there and nothing is paid, so the same button can
    // be pressed again below.
    choose(lobby::GiftButton);
    choose(DialogId::Yes);
    EXPECT_TRUE(dialogShows(localized("ad_is_aborted")));
    choose(DialogId::Close);

    shell.video = ScriptedShell::Answer::Yes;
    choose(lobby::GiftButton);
    choose(DialogId::Yes);
    waitForText(localized("reward"));
    choose(DialogId::Yes);
    expectBalance(Gold + gift(GiftKind::Gold), Rubies);

    // The claimed gift is hidden with its holder but stays in the scene until the next visit. A
    // touch on its old place must therefore open nothing.
    const engine::Node& claimed = node(lobby::GiftButton);
    EXPECT_FALSE(claimed.getParent()->isVisible());
    tapAt(claimed.toWorldSpace(claimed.getContentCenter()));
    EXPECT_FALSE(showsText(localized("watch_ads")));
    revisit();
    EXPECT_EQ(find(lobby::GiftButton), nullptr);
}

TEST_F(LobbyOffer, TheGiftFliesAcrossInHalfAMinuteAndIsThenHidden)
{
    enter();
    skip(libp::MillisPerMinute);
    revisit();
    engine::Node& gift = node(lobby::GiftButton);
    engine::Node& holder = *gift.getParent();
    const engine::Size visible = BaseScene::getVisibleSize();
    EXPECT_EQ(holder.getZOrder(), 100);
    EXPECT_THAT(holder.getPosition().y, AllOf(Ge(250), Le(visible.height - 200)));
    stepFor(30'000);
    // After 30 seconds the holder rests 150 beyond the right edge, hidden and deaf to touches.
    EXPECT_FLOAT_EQ(holder.getPosition().x, visible.width + 150);
    EXPECT_FALSE(holder.isVisible());
    tapAt(gift.toWorldSpace(gift.getContentCenter()));
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(LobbyOffer, AGiftsVideoIsAnsweredOnlyOnceItsDialogHasClosed)
{
    enter();
    skip(libp::MillisPerMinute);
    revisit();
    for (const auto answer : {ScriptedShell::Answer::No, ScriptedShell::Answer::Yes}) {
        shell.video = answer;
        // Drops the reward requests of the round before, which would otherwise count as an early
        // answer.
        requests.clear();
        choose(lobby::GiftButton);
        bool answeredUnderTheDialog = false;
        // Looks again and again while the dialog closes. The |= keeps a single early answer on
        // record even if the dialog is gone at the end.
        watch = [&] {
            const bool answered = showsText(localized("ad_is_aborted")) ||
                                  !requests.of(RemoteBindTakeCategory::AdReward).empty();
            answeredUnderTheDialog |= answered && showsText(localized("watch_ads"));
        };
        tap(DialogId::Yes);
        settle();
        // The watcher refers to a variable of this round, so it has to be removed before the round
        // ends.
        watch = {};
        EXPECT_FALSE(answeredUnderTheDialog);
        choose(answer == ScriptedShell::Answer::No ? DialogId::Close : DialogId::Yes);
    }
    expectBalance(Gold + gift(GiftKind::Gold), Rubies);
}

TEST_F(LobbyOffer, EitherVideoPaysRubies)
{
    enter();
    for (const int video : {DialogId::Yes, DialogId::SecondVideo}) {
        choose(lobby::VideoButton);
        choose(video);
        waitForText(localized("reward"));
        choose(DialogId::Yes);
    }
    // The two buttons ask the shell for different videos, yet both pay the same gift of rubies.
    EXPECT_THAT(shell.sent(shell::code::Advertisement), ElementsAre(HasSubstr("1400"), HasSubstr("1000")));
    expectBalance(Gold, Rubies + 2 * gift(GiftKind::Ruby));
}

TEST_F(LobbyOffer, EverySecondPlayEndsInAnInterstitial)
{
    enter();
    for (const int plays : {1, 2}) {
        // This number in the settings counts plays. At 1 the visit passes without an
        // advertisement; at 2 it sends one and sets the count back to 0.
        settings().fuel(plays);
        revisit();
    }
    EXPECT_THAT(shell.sent(shell::code::Advertisement), ElementsAre(HasSubstr("1100")));
    EXPECT_EQ(settings().fuel(), 0);
}

TEST_F(LobbyOffer, TheSpecialOfferPaysOnlyForACompletedPurchase)
{
    enter();
    choose(lobby::OfferButton);
    shell.purchase = ScriptedShell::Answer::No;
    choose(special_offer::BuyButton);
    EXPECT_TRUE(dialogShows(localized("purchase_is_canceled")));
    choose(DialogId::Close);

    shell.purchase = ScriptedShell::Answer::Yes;
    // The offer stayed open beneath the notice of the cancelled purchase, so it can be bought
    // without being opened again.
    choose(special_offer::BuyButton);
    waitForText(localized("purchase_complete"));
    choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
    expectBalance(Gold + 20'000, Rubies + 1000);
}

TEST_F(LobbyOffer, TheSpecialOfferLastsThreeDays)
{
    enter();
    // Three days are 72 hours, and a moment of them has passed by now, so 71 whole hours are left.
    // Another 71 hours later just under one hour remains, shown as 59 minutes.
    EXPECT_THAT(offerTimeLeft(), ElementsAre("71h"));
    close();
    clock.advance(71 * libp::MillisPerHour);
    enter();
    EXPECT_THAT(offerTimeLeft(), ElementsAre("59m"));
    skip(libp::MillisPerHour);
    // Still shown until the lobby is built again, it opens an offer with no time left.
    choose(lobby::OfferButton);
    EXPECT_TRUE(dialogShows("0" + localized("minute_postfix")));
    choose(DialogId::Close);
    revisit();
    EXPECT_EQ(find(lobby::OfferButton), nullptr);
}

TEST_F(LobbyOffer, AGuestIsAskedToSignInFirstAndLosesTheAccountFiveSecondsAfterTheYes)
{
    TestPlayer& guest = addGuest();
    start(guest);
    // An empty scene stands in for the startup, so that its own work does not disturb the checks
    // after the arrival.
    useEmptySceneFor({Route::Startup});
    choose(lobby::OfferButton);
    EXPECT_TRUE(dialogShows(localized("sign_guest")));

    tap(DialogId::Yes);
    // Just short of the five seconds the account must still exist; it is gone once the startup
    // scene has come.
    stepFor(4800);
    EXPECT_TRUE(server.exists(guest.id));
    waitForScene(Route::Startup);
    EXPECT_FALSE(server.exists(guest.id));
    // Reads the settings back from where they are stored, which shows that the id was cleared
    // there and not in memory alone.
    settings().load();
    EXPECT_EQ(settings().localid(), 0);
}

TEST_F(LobbyOffer, TheQuestButtonShowsTheFirstOpenQuestOrNothing)
{
    // The first quest is done, so the button leads to the second, which counts the two stars given
    // on planet 1.
    server.setFlag(player.id, UserFlag::Quest0);
    server.setStars(player.id, 1, 0, 2);
    enter();
    choose(lobby::QuestButton);
    EXPECT_TRUE(dialogShows("2/30"));
    choose(DialogId::Yes);

    // These flags change only in the game's own record while the lobby is open. The button has to
    // look at them when pressed, and with no quest left it opens nothing.
    user().flags().cast_mutable().quest1(true);
    user().flags().cast_mutable().quest2(true);
    choose(lobby::QuestButton);
    EXPECT_EQ(dialogCount(), 0);
}

} // namespace

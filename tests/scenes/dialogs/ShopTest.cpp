/*
 * Buys rubies and fuel in the shop, with a scripted shell in place of the store and the video
 * player. A purchase passes from the tap to the shell, from its answer to a request to the server,
 * and from the reply to the bar and a notice that takes the shop's place. The tests check both
 * ends, the server's balance and the texts on screen. Where the shell is told never to answer,
 * `finishVideo` gives the answer at a moment of the test's choosing.
 */
#include "scenes/dialogs/Shop.h"

#include "builders/dialogs/ShopDialog.h"
#include "game/rules/Fuel.h"
#include "scenes/dialogs/SharedDialogFixture.h"
#include "services/shell/ShellSignals.h"

using namespace shop_dialog;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Answer = ScriptedShell::Answer;

namespace {

class Shop : public SharedDialogFixture {
protected:
    // The time of the last fuel is set to now, so that the amounts checked later start from the
    // one given here.
    void enterWith(int rubies, int fuel = 1, int tank = 7)
    {
        enter([=](server::User user) {
            user.ruby(rubies);
            user.fuel(fuel);
            user.fuel_max(tank);
            user.fuel_last(libp::now());
        });
    }

    void open(ShopTab tab)
    {
        showShop(scene(), tab);
        waitForDialog();
    }

    // For videos started under `Answer::Never`. The steps after it let the claim reach the server
    // and the notice open.
    void finishVideo()
    {
        ShellLog::answer(shell::code::Advertisement, {{shell::key::Return, shell::result::VideoWatched},
                                                      {shell::key::Category, shell::category::RewardedVideo},
                                                      {shell::key::Key, shell::placement::RewardVideo}});
        step(3);
        settle();
    }

    // Read from the server, as the bar alone would not prove that the rubies were credited.
    int rubiesOnServer() { return server.account(player.id).user().ruby(); }
};

TEST_F(Shop, APackFromTheStoreIsCreditedAndItsNoticeReplacesTheShop)
{
    enterWith(10);
    open(ShopTab::Rubies);
    // The seventh pack lies further right than the screen shows. The list must have come to rest
    // before the tap, or the tap would miss it.
    drag({1100, 330}, {150, 330});
    stepFor(2000);
    choose(FirstRubyButton + 6);

    EXPECT_THAT(shell.sent(shell::code::Purchase), ElementsAre(HasSubstr("quantiver_goldstone5000")));
    EXPECT_EQ(rubiesOnServer(), 8510);
    EXPECT_THAT(barTexts(), Contains("8510"));
    // The 8500 rubies are added to the 10. Closing this notice leaves no dialog, so it did replace
    // the shop.
    EXPECT_TRUE(dialogShows("Rubies +8500"));
    choose(DialogId::Close);
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(Shop, ACancelledPurchaseOrVideoGivesNothing)
{
    enterWith(10);
    shell.purchase = shell.video = Answer::No;
    open(ShopTab::Rubies);
    for (const auto& [pack, alert] :
         {std::pair{1, "purchase_is_canceled"}, {FreeRubyPack, "ad_is_aborted"}}) {
        choose(FirstRubyButton + pack);
        EXPECT_TRUE(dialogShows(localized(alert)));
        choose(DialogId::Close);
    }
    // The shop itself is still open, and no claim went to the server. The free pack is locked all
    // the same.
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_TRUE(requests.of(RemoteBindSignal::Buy).empty());
    EXPECT_FALSE(node<InteractiveNode>(FirstRubyButton + FreeRubyPack).isTouchable());
}

TEST_F(Shop, TheFreePackStaysLockedForFifteenMinutesEvenAcrossARestart)
{
    enterWith(0);
    open(ShopTab::Rubies);
    choose(FirstRubyButton + FreeRubyPack);
    EXPECT_EQ(rubiesOnServer(), 5);

    enter();
    open(ShopTab::Rubies);
    // A little of the fifteen minutes has passed, and whole minutes are shown.
    EXPECT_TRUE(dialogShows("14m"));
    choose(FirstRubyButton + FreeRubyPack);
    EXPECT_EQ(rubiesOnServer(), 5);

    // The setting holds the time at which the pack unlocks, whatever its name says. Stopping 30.5
    // seconds short of it shows 31, as seconds are rounded up, and another 31 seconds pass the
    // end.
    skip(settings().last_freeruby() - libp::now() - 30'500);
    EXPECT_TRUE(dialogShows("31s"));
    skip(31'000);
    choose(FirstRubyButton + FreeRubyPack);
    EXPECT_EQ(rubiesOnServer(), 10);
}

TEST_F(Shop, FuelCostsWhatItsCardsSay)
{
    enterWith(300, 1, 9);
    open(ShopTab::Rubies);
    choose(FirstTab + static_cast<int>(ShopTab::Fuel));
    EXPECT_THAT(dialogTexts(), testing::IsSupersetOf({"300", "19", "200", "9 Fuel", "Max 9 -> 10"}));

    struct Step {
        int offer;
        const char* notice;
        int rubies;
    };
    // The order matters, as the balance runs on: the video is free, the full tank costs 19 (300 to
    // 281) and the larger tank 200 (281 to 81).
    for (const Step& step : {Step{FuelOffer::Video, "Fuel +2", 300},
                             {FuelOffer::FullTank, "9 Fuel", 281},
                             {FuelOffer::LargerTank, "Tank size +1", 81}}) {
        choose(FirstFuelButton + step.offer);
        EXPECT_TRUE(dialogShows(step.notice)) << step.notice;
        EXPECT_EQ(rubiesOnServer(), step.rubies);
        EXPECT_THAT(barTexts(),
                    testing::IsSupersetOf({std::to_string(step.rubies), std::to_string(user().fuel())}));
        choose(DialogId::Close);
        // The notice replaced the shop, so it is opened again for the next offer.
        open(ShopTab::Fuel);
    }
    EXPECT_EQ(user().fuel_max(), 10);
}

TEST_F(Shop, RefusedFuelIsExplainedOverTheShop)
{
    // A full tank, 7 of 7, and one ruby less than the larger tank costs.
    enterWith(199, 7);
    open(ShopTab::Fuel);
    for (const auto& [offer, alert] :
         {std::pair{FuelOffer::FullTank, "you_own_it"}, {FuelOffer::LargerTank, "you_need_more_golds"}}) {
        choose(FirstFuelButton + offer);
        EXPECT_EQ(dialogCount(), 2);
        EXPECT_TRUE(dialogShows(localized(alert)));
        choose(DialogId::Close);
    }
    EXPECT_EQ(rubiesOnServer(), 199);
}

TEST_F(Shop, TwoPressesDuringOneVideoClaimOnce)
{
    enterWith(0);
    shell.video = Answer::Never;
    open(ShopTab::Fuel);
    choose(FirstFuelButton + FuelOffer::Video);
    choose(FirstFuelButton + FuelOffer::Video);
    finishVideo();
    // 1 + 2: one video is worth one claim, however often the button was pressed while it ran.
    EXPECT_EQ(user().fuel(), 3);
    EXPECT_EQ(requests.of(RemoteBindSignal::Buy).size(), 1U);
}

TEST_F(Shop, AVideoThatEndsAfterTheShopHasClosedReplacesNoOtherDialog)
{
    enterWith(0);
    shell.video = Answer::Never;
    // On the second pass an alert is open when the video ends. The notice must go on top of it,
    // where in an open shop it would have replaced the shop.
    for (const int otherDialogs : {0, 1}) {
        open(ShopTab::Fuel);
        choose(FirstFuelButton + FuelOffer::Video);
        choose(DialogId::Close);
        if (otherDialogs > 0)
            scene().pushAlertDialog("Something else");
        settle();
        finishVideo();
        EXPECT_TRUE(dialogShows("Fuel +2"));
        choose(DialogId::Close);
        EXPECT_EQ(dialogCount(), otherDialogs);
    }
    // The player enters once, so both passes add up: 1 + 2 + 2.
    EXPECT_EQ(user().fuel(), 5);
}

TEST_F(Shop, AGuestMustGiveUpTheAccountBeforePaying)
{
    TestPlayer& guest = addGuest();
    enter(guest);
    useEmptySceneFor({Route::Startup});
    open(ShopTab::Rubies);
    choose(FirstRubyButton + 1);
    EXPECT_TRUE(dialogShows(localized("sign_guest")));
    choose(DialogId::No);
    EXPECT_TRUE(server.exists(guest.id));

    choose(FirstRubyButton + 1);
    tap(DialogId::Yes);
    // Stops between the deletion and the change of scene, the one moment at which the popups can
    // be counted.
    waitUntil([&] { return !server.exists(guest.id) && scene().getPendingStack() == 0; }, "the deletion");
    step();
    EXPECT_EQ(dialogCount(), 3) << "the shop under two wait popups";
    waitForScene(Route::Startup);
    EXPECT_FALSE(server.exists(guest.id));
    // Neither press got as far as the store, not even the one that was followed by signing in.
    EXPECT_TRUE(shell.sent(shell::code::Purchase).empty());
    settings().load();
    EXPECT_EQ(settings().localid(), 0);
}

} // namespace

/*
 * Plays the game with a real DesktopShell connected, in place of the fixture's scripted one.
 * Requests go out through the scene or the plugin, the shell puts up an overlay, and choose or
 * escape answers it with raw input. The tests then check what reached the session, the server or
 * the stored honours. The fixture's opened and hasHandler stand in for the system's link handler.
 * The launch has to come before connect, since connect replaces what the launch set up.
 */
#include "desktop/DesktopShell.h"

#include "builders/dialogs/DialogId.h"
#include "builders/dialogs/ShopDialog.h"
#include "desktop/overlays/Overlay.h"
#include "game/rules/Fuel.h"
#include "scenes/dialogs/Shop.h"
#include "services/Services.h"
#include "services/shell/ShellSignals.h"
#include "support/GameFixture.h"
#include "ui/widgets/Controls.h"

using namespace testing;

namespace {

class Shell : public GameFixture {
protected:
    /// Takes the place of the scripted shell, so call it after the launch.
    void connect(bool guest = false)
    {
        // The callback reads hasHandler at the time of the call, so a test can change the answer
        // after connecting.
        const auto open = [this](const std::string& address) {
            opened.push_back(address);
            return hasHandler;
        };
        // The former shell is gone before its successor exists. HonoursOutlastTheRun uses a second
        // connect as a restart.
        desktopShell.reset();
        desktopShell.emplace(desktop::ShellSettings{
            .playerId = "desktop-1", .nickname = "grace", .guest = guest, .open = open});
    }

    void startConnected()
    {
        startEmpty();
        connect();
    }

    void startAsNewcomer(bool guest)
    {
        useEmptySceneFor({Route::Play, Route::Lobby});
        launch(addNewcomer("unused"));
        // Connecting before anything waits for a scene lets this shell, and not the scripted one,
        // answer the sign-in.
        connect(guest);
        waitForScene(Route::Play);
    }

    static engine::Node& overlays() { return engine::Director::instance().getOverlay(); }
    static bool hasOverlay() { return !overlays().getChildren().empty(); }

    /// The scene may be holding its own input meanwhile, so these two don't wait for it.
    void choose(int id)
    {
        stepFor(300);
        // The dialog is the last child of the first overlay. With no overlay open, or another kind
        // of node there, this throws instead of touching something else.
        const auto& dialog = dynamic_cast<Panel&>(*overlays().getChildren().at(0)->getChildren().back());
        const engine::Vec2 point = middleOf(marked(dialog, id));
        input().touchBegan(point);
        input().touchEnded(point);
        step(3);
    }

    void escape()
    {
        input().keyPressed(engine::Key::Back);
        input().keyReleased(engine::Key::Back);
        step(3);
    }

    // Bound while the fixture is built, so the plugin must exist once GameFixture's constructor is
    // done.
    Plugin& plugin = *Plugin::instance();
    std::vector<std::string> opened;
    bool hasHandler = true;
    // Optional because it can only be made after the launch and is made anew by each connect.
    // Declared last, it is destroyed before the members its callback uses.
    std::optional<desktop::DesktopShell> desktopShell;
};

TEST_F(Shell, SignsANewcomerInUnderTheUsersName)
{
    startAsNewcomer(false);

    EXPECT_EQ(session().native_id(), "desktop-1");
    EXPECT_EQ(server.account(user().idx_user()).user().nickname(), "grace");
}

TEST_F(Shell, AGuestHasNoIdUntilTheGameSignsOut)
{
    startAsNewcomer(true);
    EXPECT_FALSE(settings().google());

    // These calls repeat by hand what a sign-out asks of the shell. Clearing native_id_loaded
    // makes the id arrive again, and this time even a shell made for a guest gives its playerId.
    plugin.initGooglePlay(false);
    session().native_id_loaded(false);
    plugin.getPlayerId();
    step();
    EXPECT_FALSE(session().gamecenter());
    EXPECT_EQ(session().native_id(), "desktop-1");
}

TEST_F(Shell, APurchaseCountsOnlyWhenConfirmed)
{
    startConnected();
    int bought = 0;
    scene().purchase("rubies", [&] { ++bought; });
    choose(DialogId::Yes);
    EXPECT_EQ(bought, 1);

    scene().purchase("rubies", [&] { ++bought; });
    choose(DialogId::No);
    waitForText(localized("purchase_is_canceled"));
    // The count is still 1 from the first purchase, so the refused one ran no callback.
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(hasOverlay());
}

TEST_F(Shell, AVideoRewardsAfterThreeSecondsUnlessClosed)
{
    startConnected();
    int rewards = 0;
    scene().showRewardedVideo(shell::placement::RewardVideo, [&] { ++rewards; });
    // 2800 ms is just short of the three seconds and 3200 ms just past them, which brackets the
    // moment of the reward.
    stepFor(2800);
    EXPECT_EQ(rewards, 0);
    stepFor(400);
    EXPECT_EQ(rewards, 1);

    scene().showRewardedVideo(shell::placement::RewardVideo, [&] { ++rewards; });
    choose(DialogId::Close);
    waitForText(localized("ad_is_aborted"));
    // Waiting well beyond the video's length shows that closing it cancels the reward and does not
    // merely delay it.
    stepFor(4000);
    EXPECT_EQ(rewards, 1);

    // An interstitial earns nothing, and the desktop shell shows nothing for it.
    plugin.showAdvertisement(shell::placement::LobbyInterstitial);
    EXPECT_FALSE(hasOverlay());
}

TEST_F(Shell, TheShopCreditsOnlyWhatTheShellConfirms)
{
    using namespace shop_dialog;
    // The account is set before the launch, so the game loads these amounts when it signs in.
    server.edit(player.id, [](server::User user) {
        user.ruby(10);
        user.fuel(1);
        user.fuel_last(libp::now());
    });
    startConnected();
    // Both amounts are read from the server's account, so a change in the client alone would not
    // pass.
    const auto rubies = [this] { return server.account(player.id).user().ruby(); };
    const auto fuel = [this] { return server.account(player.id).user().fuel(); };
    const auto buy = [this](ShopTab tab, int button) {
        showShop(scene(), tab);
        waitForDialog();
        tap(button);
    };

    buy(ShopTab::Rubies, FirstRubyButton + 1);
    choose(DialogId::No);
    waitForText(localized("purchase_is_canceled"));
    EXPECT_EQ(rubies(), 10);
    // The first tap closes the message, the second the shop, which buy then opens afresh.
    tap(DialogId::Close);
    tap(DialogId::Close);
    settle();

    buy(ShopTab::Rubies, FirstRubyButton + 1);
    choose(DialogId::Yes);
    waitForText(localized("purchase_complete"));
    // The second ruby offer adds 100 to the 10 there were; the cancelled attempt added none.
    EXPECT_EQ(rubies(), 110);
    tap(DialogId::Close);
    settle();

    buy(ShopTab::Fuel, FirstFuelButton + FuelOffer::Video);
    choose(DialogId::Close);
    waitForText(localized("ad_is_aborted"));
    EXPECT_EQ(fuel(), 1);
    tap(DialogId::Close);
    settle();

    // The shop is still open under the closed message, so the offer is tapped directly.
    tap(FirstFuelButton + FuelOffer::Video);
    stepFor(3500);
    waitForText(localized("purchase_complete"));
    EXPECT_EQ(fuel(), 1 + Fuel::PerVideo);
    EXPECT_EQ(rubies(), 110);
}

TEST_F(Shell, AnOverlayKeepsInputFromTheGame)
{
    startConnected();
    int heard = 0;
    input().addKeyListener(scene(), {.onPressed = [&](engine::Key) { ++heard; }});
    // The expression counts the touch and also returns true, which claims it.
    input().addTouchListener(scene(), {.onBegan = [&](const engine::Touch&) { return ++heard > 0; }});

    plugin.showAchievement();
    tapAt({5, 5});
    // Back is kept from the game as well, and it closes the overlay, so the next tap is heard.
    escape();
    EXPECT_EQ(heard, 0);

    tapAt({5, 5});
    EXPECT_EQ(heard, 1);
}

TEST_F(Shell, QuittingAsksEvenBeforeTheSheetsAreLoaded)
{
    useEmptySceneFor({Route::Lobby});
    launch();
    connect();
    // Nothing has been waited for since the launch, so the question must appear without the game's
    // sprite sheets.
    escape();
    ASSERT_TRUE(hasOverlay());
    choose(DialogId::No);
    EXPECT_FALSE(hasEnded());

    // The question outlasts the loading, and doesn't disturb it.
    escape();
    waitUntil([] { return session().localuser_loaded(); });
    choose(DialogId::Yes);
    EXPECT_TRUE(hasEnded());
}

TEST_F(Shell, HonoursOutlastTheRun)
{
    startConnected();
    const LaunchSettings& ids = services::launchSettings();
    plugin.registerLeaderboard(ids.trophyLeaderboard, 310);
    // The lower score comes second, to show that a later result does not replace a better one.
    plugin.registerLeaderboard(ids.trophyLeaderboard, 290);
    plugin.registerAchievement(ids.planetAchievements[1]);

    // A new shell has no memory of the old one, so what it shows must have been stored.
    connect();
    plugin.showLeaderboard();
    EXPECT_THAT(visibleTexts(overlays()), AllOf(Contains("310"), Not(Contains("290"))));
    EXPECT_TRUE(desktop::Honours::load().hasAchievement(ids.planetAchievements[1]));
    EXPECT_FALSE(desktop::Honours::load().hasAchievement(ids.planetAchievements[0]));
}

TEST_F(Shell, LinksOpenOrSayWhyNot)
{
    startConnected();
    plugin.launchMailClient("help@example.com");
    EXPECT_THAT(opened, ElementsAre("mailto:help@example.com"));
    EXPECT_FALSE(hasOverlay());

    plugin.launchAppStore("any");
    EXPECT_THAT(visibleTexts(overlays()), Contains(localized("shell_no_link")));
    // Closing this message leaves the last check with the texts of the next overlay alone.
    escape();

    hasHandler = false;
    plugin.launchWebPage("https://example.com");
    // With no handler to open it, the address itself is shown so that the player can still read
    // it.
    EXPECT_THAT(visibleTexts(overlays()), Contains("https://example.com"));
}

} // namespace

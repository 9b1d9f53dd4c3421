#include "builders/dialogs/ShopDialog.h"
#include "builders/dialogs/UpperBar.h"
#include "game/rules/AppConst.h"
#include "game/rules/Fuel.h"
#include "scenes/level/LevelIds.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/PlanetPage.h"
#include "scenes/lobby/LobbyIds.h"
#include "support/GameFixture.h"
#include "support/PlayDriver.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Pivot.h"

namespace {

/// A player past the tutorial who has won every planet before this one, and now wins its ten levels with
/// their stored solutions, from the carousel and on screen, buying fuel when the tank runs dry.
class AllLevels : public GameFixture, public testing::WithParamInterface<int> {
protected:
    static constexpr int Rubies = 1000;

    int planet() const { return GetParam(); }

    void enter()
    {
        for (int earlier = 0; earlier < planet(); ++earlier) {
            for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
                server.setStars(player.id, earlier, level, AppConst::MaxStars);
        }
        server.edit(player.id, [](server::User user) { user.ruby(Rubies); });
        start();
        settle();
        dismissNotices();
        tap(lobby::InvadeButton);
        waitForScene(Route::Level);
        // The request for a rating comes a moment later.
        stepFor(500);
        dismissNotices();
        for (int page = 0; page < planet(); ++page)
            tap(level_scene::NextButton);
        waitUntil([this] { return scene<LevelScene>().current_page == planet(); }, "the planet's page");
        stepFor(1000);
    }

    Button& levelButton(int level) const
    {
        auto& carousel = node<Pivot>(level_scene::Carousel);
        auto& page = dynamic_cast<InteractiveNode&>(*carousel.getPivotNode(planet()));
        return *page.getChildByTag<Button>(planet_page::levelTag(level));
    }

    /// In the shop of the upper bar.
    void buyFullTank()
    {
        tap(upper_bar::FuelShopButton);
        waitForDialog();
        const int rubies = user().ruby();
        tap(shop_dialog::FirstFuelButton + FuelOffer::FullTank);
        waitUntil([this] { return session().fuel_on_hand() > 0; }, "the fuel");
        waitForText(localized("purchase_complete"));
        EXPECT_EQ(user().ruby(), rubies - AppConst::CostFullTank(user().fuel_max()));
        while (dialogCount() > 0) {
            tap(DialogId::Close);
            settle();
        }
        ++tanksBought;
    }

    void win(int level)
    {
        if (session().fuel_on_hand() < 1)
            buyFullTank();
        tap(levelButton(level));
        waitForScene(Route::Play);
        play.payFuel();
        play.start();
        play.win(libp::make_str("single/single_%0_%1", planet(), level));
        waitForDialog();
        tap(DialogId::Close);
        waitForScene(Route::Level);
        settle();
    }

    /// Whatever a scene brings up on its own, such as a mission's reward or a request for a rating.
    void dismissNotices()
    {
        while (dialogCount() > 0) {
            const bool asks = dialog().getMarkedNode(DialogId::No) != nullptr;
            tap(asks ? DialogId::No : DialogId::Close);
            settle();
        }
    }

    PlayDriver play{*this};
    int tanksBought = 0;
};

TEST_P(AllLevels, EveryLevelOfThePlanetIsWonWithThreeStars)
{
    enter();
    for (int level = 0; level < AppConst::LevelsPerPlanet; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int gold = server.account(player.id).user().gold();
        win(level);
        const server::Account after = server.account(player.id);
        EXPECT_EQ(after.user().single_record().get<int>(levelKey(planet(), level)), AppConst::MaxStars);
        EXPECT_EQ(after.user().gold() - gold, AppConst::ValueRewardSingle(planet(), level));
        dismissNotices();
    }
    EXPECT_GT(tanksBought, 0);
}

INSTANTIATE_TEST_SUITE_P(Planet, AllLevels, testing::Range(0, AppConst::PlanetCount),
                         testing::PrintToStringParamName());

} // namespace

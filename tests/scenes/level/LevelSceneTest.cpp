/*
 * Tests the level scene, a carousel with one page for each planet and a closing page after the
 * last. One group checks how the record on the server decides locks, stars and planet buttons;
 * another checks the layout, by areas on the screen and by the tables in the package. The rest
 * follows touches: drags and the arrow that turn pages, and buttons that lead to play, the lobby,
 * the game services or a dialog. What a button hands on is read from the payload once the next
 * scene has come.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/UpperBar.h"
#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "scenes/level/LevelFixture.h"
#include "services/shell/ShellSignals.h"

#include <map>

using namespace level_scene;
using engine::Rect;
using engine::Vec2;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Levels : public LevelFixture {
protected:
    /// A character for each level: '-' if it is locked, or else its stars.
    std::string levelsOf(int planet) const
    {
        std::string shown;
        for (int level = 0; level < AppConst::LevelsPerPlanet; ++level) {
            Button& button = levelOf(planet, level);
            // The two must always differ: a level is either touchable or shows the lock, never
            // both or neither.
            EXPECT_NE(button.isTouchable(), NodeFixture::displays(&button, "level_lock.png"));
            shown += button.isTouchable()
                         ? std::to_string(NodeFixture::sprites(&button, "level_star.png").size())
                         : "-";
        }
        return shown;
    }

    bool shows(int planet, const std::string& frame) const
    {
        return NodeFixture::displays(&pageOf(planet), frame);
    }

    // A negative distance pulls the pages to the left and so leads to the next planet.
    void flick(float distance) { drag({900, 375}, {900 + distance, 375}, 3); }

    static Rect screenArea(const engine::Node& node)
    {
        // The node's own origin is carried into world space, so that nodes under different parents
        // can be compared.
        const Vec2 corner = node.toWorldSpace({});
        return {corner.x, corner.y, node.getContentSize().width, node.getContentSize().height};
    }
};

TEST_F(Levels, LocksAndStarsFollowTheRecord)
{
    server.setFlag(player.id, UserFlag::Tutorial, false);
    enter();
    EXPECT_EQ(levelsOf(0), "0---------") << "before the tutorial is finished";

    server.setFlag(player.id, UserFlag::Tutorial);
    enter();
    EXPECT_EQ(levelsOf(0), "3330------") << "the tutorial's levels count as won";
    EXPECT_EQ(levelsOf(1), "----------");
    // A locked planet has no button at all, so code that looks for the mark must expect null.
    EXPECT_EQ(pageOf(1).getMarkedNode(planet_page::PlanetButton), nullptr);
    tap(levelOf(0, 4));
    expectToStay();

    clearPlanet(0);
    clearPlanet(1, 2);
    enter();
    // The record gives 1231231231, but the first three levels belong to the tutorial and keep
    // their three stars. On the next planet two levels are won, so the third is open with none,
    // and the planet after it stays locked.
    EXPECT_EQ(levelsOf(0), "3331231231");
    EXPECT_EQ(levelsOf(1), "120-------");
    EXPECT_EQ(levelsOf(2), "----------");
    EXPECT_TRUE(shows(0, "level_bubble_home.png"));
    EXPECT_TRUE(shows(1, "level_bubble_view.png"));
    EXPECT_FALSE(shows(2, "level_bubble.png"));
}

TEST_F(Levels, NoButtonOfAPageCoversAnother)
{
    // Stars on the last level open each planet, so that every page has the planet button that is
    // measured below.
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet)
        server.setStars(player.id, planet, AppConst::LevelsPerPlanet - 1, 1);
    enter();

    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        // Areas are taken on the screen, so the page has to be in front before it is compared with
        // the buttons that stay in place.
        carousel().setPivotIndex(planet);
        std::vector<Rect> taken{screenArea(*pageOf(planet).getMarkedNode(planet_page::PlanetButton))};
        for (const int id : {NextButton, LeaderboardButton, AchievementsButton})
            taken.push_back(screenArea(node(id)));
        for (int level = 0; level < AppConst::LevelsPerPlanet; ++level) {
            const Rect area = screenArea(levelOf(planet, level));
            for (const Rect& other : taken) {
                const Rect shared = engine::intersection(area, other);
                // Edges may touch, which gives an area of zero.
                EXPECT_EQ(shared.width * shared.height, 0) << "planet " << planet << ", level " << level;
            }
            // Each level joins the list after its own check, so every pair of levels is compared
            // once and none with itself.
            taken.push_back(area);
        }
    }
}

TEST_F(Levels, EachTableHoldsThePlanetAndTenLevelsWithinTheirBounds)
{
    constexpr int Entries = 1 + AppConst::LevelsPerPlanet;
    // The guides of the tutorial point at fixed places on these.
    const std::map<int, Vec2> pointedAt{{Planet::Meadow, {290, 350}}, {Planet::Halo, {330, 250}}};
    // The last two values are sizes: centres may lie from 96 to 744 across and from 70 to 568 up.
    const Rect levelCentres{96, 70, 744 - 96, 568 - 70};
    enter();

    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        SCOPED_TRACE(planet);
        const std::string text = packageFile(libp::make_str("level_offset_%0.ns", planet));
        const libp::Dynamic table = DynamicNetTextSerializer::instance()->deserialize(text.c_str());
        const auto& entries = table.cast<libp::DynamicList>();
        // Asserted, because the loop below reads entries by index up to this count.
        ASSERT_EQ(entries.size(), Entries);
        for (int entry = 0; entry < Entries; ++entry)
            EXPECT_NO_THROW(entries.get<std::string>(entry)) << "entry " << entry;

        for (int level = 0; level < AppConst::LevelsPerPlanet; ++level)
            EXPECT_TRUE(levelCentres.contains(levelOf(planet, level).getPosition())) << "level " << level;
        if (pointedAt.contains(planet)) {
            // The page carries its planet's point as extra data; it may be up to 15 away from
            // where the guide points.
            EXPECT_LT(pageOf(planet).getExtra<Vec2>().dist(pointedAt.at(planet)), 15);
        }
    }
}

TEST_F(Levels, ATappedLevelIsHandedToThePlay)
{
    clearPlanet(1);
    // Levels 0 to 3 are won, which leaves index 4 as the first one open.
    clearPlanet(2, 4);
    enter(2);
    tap(levelOf(2, 4));
    waitForScene(Route::Play);

    EXPECT_EQ(payload().playmode(), PlayMode::Single);
    EXPECT_EQ(payload().entry(), PlayScreen::Entry);
    EXPECT_EQ(payload().category(), 2);
    EXPECT_EQ(payload().index(), 4);
    EXPECT_EQ(payload().gold_cansteal(), 2400);
    EXPECT_EQ(payload().monster_info().size(), 0);
}

TEST_F(Levels, ATapJustAfterAFlickPlaysTheButtonsOwnPlanet)
{
    enter();
    flick(-100);
    // The scene already counts page 1 as current, while page 0 is still sliding out under the
    // finger. The button must hand on its own planet, not the current page.
    ASSERT_EQ(shownPage(), 1);
    tap(levelOf(0, 3));
    waitForScene(Route::Play);
    EXPECT_EQ(payload().category(), 0);
}

TEST_F(Levels, DragsAndTheArrowTurnThePagesUpToTheClosingOne)
{
    enter(7);
    std::vector<int> published;
    scene<LevelScene>().current_page.subscribe(1, [&](int index) { published.push_back(index); });
    flick(-200);
    stepFor(1000);
    // The layers of the background move by different amounts, 33.6 and 67.2 for each page, and on
    // page 8 they have gone eight times as far.
    EXPECT_FLOAT_EQ(node(Sky).getPosition().x, -8 * 33.6F);
    EXPECT_FLOAT_EQ(node(FarStars).getPosition().x, -8 * 67.2F);

    tap(NextButton);
    EXPECT_FALSE(node(NextButton).isVisible());
    // There is no page beyond the closing one, so this flick changes nothing and publishes
    // nothing. That is why 9 occurs only once in the list.
    flick(-200);
    EXPECT_EQ(scene<LevelScene>().scroll_ratio.get(), 1);
    stepFor(1000);
    flick(200);
    EXPECT_TRUE(node(NextButton).isVisible());
    EXPECT_EQ(published, (std::vector{8, 9, 8}));
}

TEST_F(Levels, TheInterfaceIsLaidInItsOrderAndTheCornerButtonsOnlyTakeTouches)
{
    enter();
    const BaseSceneEx& shown = scene();
    const auto& layer = shown.getLayer(LevelZ::Interface)->getChildren();
    // The indicator has no id, so it is recognised by the picture of its cursor.
    const auto indicator = std::ranges::find_if(layer, [](const auto& child) {
        return !NodeFixture::sprites(child.get(), "level_indicator_cursor.png").empty();
    });
    // Has to hold before the iterator is dereferenced for the expected list.
    ASSERT_NE(indicator, layer.end());
    const std::vector<const engine::Node*> expected{&node(Carousel),          &node(BaseSceneEx::UpperBarId),
                                                    &node(SearchButton),      &node(AchievementsButton),
                                                    &node(LeaderboardButton), &node(BackButton),
                                                    indicator->get(),         &node(NextButton)};
    EXPECT_EQ(std::vector<const engine::Node*>(layer.begin(), layer.end()), expected);

    for (const auto& [id, marked] : {std::pair{Carousel, true},
                                     {BaseSceneEx::UpperBarId, true},
                                     {SearchButton, true},
                                     {AchievementsButton, false},
                                     {LeaderboardButton, false},
                                     {BackButton, false},
                                     {NextButton, true}}) {
        EXPECT_TRUE(scene().getSurfaceBack().contains(id)) << id;
        // All of these ids take touches, but the three corner buttons cannot be found as marked
        // nodes of the scene. Code that needs them must use another way.
        EXPECT_EQ(shown.getMarkedNode(id) != nullptr, marked) << id;
    }
}

TEST_F(Levels, TheArrowHidesAsItTurnsToTheClosingPageAndGoesNoFurther)
{
    enter(AppConst::PlanetCount - 1);
    auto& arrow = node<Button>(NextButton);
    // Its click, before any frame has passed.
    arrow.on_clicked(&arrow);
    EXPECT_EQ(carousel().getPivotIndex(), ClosingPage);
    EXPECT_FALSE(arrow.isVisible());
    arrow.on_clicked(&arrow);
    EXPECT_EQ(carousel().getPivotIndex(), ClosingPage);
}

TEST_F(Levels, AStartPageOutOfRangeIsClamped)
{
    enter(-1);
    // Page -1 becomes the first page, at offset 0, and 40 becomes the last, where the carousel is
    // moved all the way, -1 in its normalised position.
    EXPECT_EQ(carousel().getPivotPos().x, 0);
    payload().category(40);
    goTo(Route::Level);
    EXPECT_EQ(carousel().getPivotNormalizedPos(), -1);
}

TEST_F(Levels, TheSearchFindsAnOpponent)
{
    enter();
    tap(SearchButton);
    waitForScene(Route::Play);
    EXPECT_EQ(payload().playmode(), PlayMode::Invade);
    EXPECT_NE(payload().idx_user(), player.id);
    EXPECT_GT(payload().map().length(), 0);
}

TEST_F(Levels, TheHomePlanetTheBackButtonAndTheBackKeyLeadToTheLobby)
{
    enter();
    tapPlanet(Planet::Meadow);
    waitForScene(Route::Lobby);

    goTo(Route::Level);
    tap(BackButton);
    waitForScene(Route::Lobby);

    goTo(Route::Level);
    tap(upper_bar::RubyShopButton);
    waitForDialog();
    // The first press only closes the shop's dialog; the second leaves the scene.
    pressBack();
    expectToStay();
    pressBack();
    waitForScene(Route::Lobby);
}

TEST_F(Levels, TheCornerButtonsOpenTheGameServices)
{
    enter();
    // Drops what was sent while the game started, so the counts below are those of the two taps.
    shell.clear();
    tap(AchievementsButton);
    EXPECT_THAT(shell.sent(shell::code::Achievement), SizeIs(1));
    tap(LeaderboardButton);
    EXPECT_THAT(shell.sent(shell::code::Leaderboard), SizeIs(1));
}

TEST_F(Levels, AGuestIsAskedToSignInAndLosesTheAccountByAgreeing)
{
    TestPlayer& guest = addGuest();
    enter(guest);
    // Refusing leaves the guest in the scene, so the next button can be tried at once.
    for (const int id : {SearchButton, AchievementsButton, LeaderboardButton}) {
        tap(id);
        waitForDialog();
        EXPECT_TRUE(showsText(localized("sign_guest")));
        tap(DialogId::No);
    }
    // A guest may play index 2 without a question, while index 3 asks for the sign-in.
    tap(levelOf(0, 2));
    waitForScene(Route::Play);

    goTo(Route::Level);
    // Set before the tap, since agreeing restarts the game and leads to this route.
    useEmptySceneFor({Route::Startup});
    tap(levelOf(0, 3));
    waitForDialog();
    tap(DialogId::Yes);
    waitUntil([&] { return scene().isLeaving(); }, "the restart", 900);
    waitForScene(Route::Startup);
    EXPECT_FALSE(server.exists(guest.id));
    EXPECT_EQ(settings().localid(), 0);
}

TEST_F(Levels, TheEighthLevelBringsOneRequestForARating)
{
    // Takes back the flag that the fixture sets, or the request would never come.
    server.setFlag(player.id, UserFlag::Feedback0, false);
    clearPlanet(0, 7);
    enter();
    stepFor(1000);
    EXPECT_EQ(dialogCount(), 0);

    clearPlanet(0, 8);
    enter();
    waitForDialog();
    // The flag is stored as soon as the question is shown, before any answer, so a player who
    // closes the game now is not asked again. The store itself opens only on Yes.
    EXPECT_TRUE(server.account(player.id).user().flags().feedback0());
    EXPECT_THAT(shell.sent(shell::code::AppStore), IsEmpty());
    tap(DialogId::Yes);
    EXPECT_THAT(shell.sent(shell::code::AppStore), SizeIs(1));

    goTo(Route::Level);
    stepFor(1000);
    EXPECT_EQ(dialogCount(), 0);
}

} // namespace

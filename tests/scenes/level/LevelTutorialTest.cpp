/*
 * Enters the level scene at chosen points of the tutorial and checks which taps it accepts, where
 * the guide and its hand sit, and which scene follows. enterAt puts a tutorial context straight
 * into the session before going to the scene; read, waitForGuide and the geometry helpers then
 * follow the texts and the hand. Tests of the hint come in through enterWithHint instead, which
 * relies on a cleared first planet and a stored device setting. Records and settings have to be
 * prepared before the entry, while a few tests change the session or the user afterwards to see
 * what the built scene makes of it.
 */
#include "builders/NodeFixture.h"
#include "builders/dialogs/UpperBar.h"
#include "scenes/level/LevelFixture.h"

using namespace level_scene;

namespace {

class LevelTutorial : public LevelFixture {
protected:
    // The progress is written after the start and before the level scene is entered, so the scene
    // finds this context when it opens. Loops call this repeatedly and get a new start each time.
    void enterAt(TutorialContext progress)
    {
        server.setFlag(player.id, UserFlag::Tutorial, false);
        startEmpty();
        session().tutorial() = progress;
        goTo(Route::Level);
    }

    void read(const std::string& textKey)
    {
        waitForText(localized(textKey));
        // The tap follows the wait, so it cannot land before the text is up.
        tapAt({600, 400});
    }

    void waitForGuide()
    {
        waitUntil([&] { return find(GuideButton) != nullptr; }, "the guide");
    }

    /// Where the finger of the tutorial's hand ends, in the space of `target`.
    static engine::Vec2 tipIn(const engine::Node& target, engine::Node& parent)
    {
        const std::vector<engine::Sprite*> hands = NodeFixture::sprites(&parent, "tut_cursor.png");
        EXPECT_EQ(hands.size(), 1);
        // An expectation does not end the function, so the empty case must leave before front() is
        // used. The zero point would count as covered, but the expectation above has already
        // failed the test.
        if (hands.empty())
            return {};
        const engine::Sprite& hand = *hands.front();
        // The fingertip lies 68 to the right of the hand's centre and 68 below it. The way leads
        // through world space because the hand hangs under `parent`, whose space need not be that
        // of `target`.
        return target.toNodeSpace(hand.toWorldSpace(hand.getContentCenter() + engine::Vec2{68, -68}));
    }

    // The edges count as inside: in a target of 100 by 50, the point (100, 50) is covered and
    // (101, 50) is not.
    static bool covers(const engine::Node& target, engine::Vec2 point)
    {
        const engine::Size size = target.getContentSize();
        return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
    }

    void enterWithHint()
    {
        clearPlanet(0);
        // Has to be set before enter(), which opens the scene that shows the hint.
        player.prepareSettings = [](AppConf& stored) { stored.first10(true); };
        enter();
        read("new_move");
        waitForGuide();
    }
};

TEST_F(LevelTutorial, ANewPlayerIsGreetedAndCanOnlyStartTheFirstLevel)
{
    enterAt({.stage = TutorialStage::FirstLevels});
    read("tutorial_single");
    waitForGuide();
    tap(SearchButton);
    expectToStay();
    EXPECT_EQ(dialogCount(), 0);

    tap(levelOf(0, 0));
    waitForScene(Route::Play);
    EXPECT_EQ(payload().index(), 0);

    goTo(Route::Level);
    EXPECT_EQ(dialogCount(), 0) << "after a failed attempt the greeting is not repeated";
    // The guide is now a child of the level's button, which is how the test tells where it points.
    EXPECT_EQ(node(GuideButton).getParent(), &levelOf(0, 0));
}

TEST_F(LevelTutorial, TheGuideFollowsTheRecord)
{
    for (const int cleared : {1, 2}) {
        clearPlanet(0, cleared);
        enterAt({.stage = TutorialStage::FirstLevels});
        // No step was passed in, so it comes from the record: with one level cleared the step is 2
        // and the guide waits at the level with index 1.
        EXPECT_EQ(session().tutorial().step, cleared + 1);
        tap(levelOf(0, cleared));
        waitForScene(Route::Play);
        EXPECT_EQ(payload().index(), cleared);
    }
}

TEST_F(LevelTutorial, TheHandPointsAtTheNextLevelAndTheGuidesButtonTakesItsTap)
{
    for (const int cleared : {0, 1, 2}) {
        SCOPED_TRACE(cleared);
        clearPlanet(0, cleared);
        enterAt({.stage = TutorialStage::FirstLevels, .step = cleared + 1});
        Button& level = levelOf(0, cleared);
        const engine::Node& guide = node(GuideButton);
        EXPECT_EQ(guide.getPosition(), engine::Vec2{}) << "the guide's button stays at the level's corner";
        // The same hand is measured twice, in the level's space and in the guide's. The finger
        // must lie within both, or a tap where it points would miss the button meant to take it.
        EXPECT_TRUE(covers(level, tipIn(level, level)));
        EXPECT_TRUE(covers(guide, tipIn(guide, level)));
    }

    enterAt({.stage = TutorialStage::ToInvasion});
    // Here the hand is looked up under the scene itself, not under a level's button.
    EXPECT_TRUE(covers(node(SearchButton), tipIn(node(SearchButton), scene())));
    EXPECT_EQ(scene().getSurfaceBack().get_focused().key, SearchButton);
}

TEST_F(LevelTutorial, TheSearchIsFocusedBeneathTheHintAtTheSecondPlanet)
{
    // The hint's setting belongs to the device, so a new account can find it set by an earlier one.
    clearPlanet(0);
    player.prepareSettings = [](AppConf& stored) { stored.first10(true); };
    payload().category(Planet::Meadow);
    enterAt({.stage = TutorialStage::ToInvasion});
    waitForText(localized("new_move"));

    // A later match overwrites an earlier one, so this ends as the topmost surface holding the
    // button, or as -1 without a match.
    int holding = -1;
    for (int level = 0; level < scene().getSurfaceCount(); ++level) {
        if (scene().getSurface(level).contains(SearchButton))
            holding = level;
    }
    ASSERT_GE(holding, 0);
    EXPECT_LT(holding, scene().getSurfaceCount() - 1) << "the hint's dialog is on top";
    EXPECT_EQ(scene().getSurface(holding).get_focused().key, SearchButton);
}

TEST_F(LevelTutorial, AfterTheThirdLevelTwoPagesLeadToTheLobby)
{
    clearPlanet(0, 3);
    enterAt({.stage = TutorialStage::FirstLevels, .step = 3});
    // Three cleared levels are enough for the entry itself to move the stage on from FirstLevels.
    EXPECT_EQ(session().tutorial().stage, TutorialStage::FirstLevelsDone);
    EXPECT_EQ(settings().tutostep(), TutorialStage::ToEditor);
    read("tutorial_script_8");
    read("tutorial_script_9");
    waitForGuide();
    tapAt({100, 100});
    waitForScene(Route::Lobby);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::Mine);
    // Reads the stored settings back, so the next check sees what was saved and not just the
    // values in memory.
    settings().load();
    EXPECT_EQ(settings().tutostep(), TutorialStage::FirstLevelsDone);
}

TEST_F(LevelTutorial, UnderTheGuideTheButtonsAreLockedInThePlayersLanguage)
{
    language = "de";
    enterAt({.stage = TutorialStage::FirstLevels, .step = 1});
    // Takes the top surface away without reading its text, so that the taps below reach the scene.
    scene().popSurface();
    for (const int id : {SearchButton, AchievementsButton, LeaderboardButton, NextButton}) {
        tap(id);
        expectAlert("finish_tutorial_first");
    }
    // Unlike the four buttons above, the ruby shop and the planet answer without an alert: the
    // dialog count is still 0 after both taps.
    tap(upper_bar::RubyShopButton);
    tapPlanet(Planet::Meadow);
    expectToStay();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(find(BackButton), nullptr);
    pressBack();
    expectToStay();
}

TEST_F(LevelTutorial, TheSearchAloneReactsAndStartsTheInvasionTutorial)
{
    enterAt({.stage = TutorialStage::ToInvasion});
    tap(levelOf(0, 0));
    expectToStay();
    tap(SearchButton);
    waitForScene(Route::Play);

    EXPECT_EQ(session().tutorial().stage, TutorialStage::InvasionEntry);
    EXPECT_EQ(payload().playmode(), PlayMode::InvadeTutorial);
    EXPECT_EQ(payload().gold_cansteal(), 5000);
    EXPECT_EQ(payload().map().make_str(), packageFile("tutorial_3.xml"));
}

TEST_F(LevelTutorial, TheSearchOfTheFirstLevelsStartsTheInvasionTutorialOnceItIsDue)
{
    enterAt({.stage = TutorialStage::FirstLevels, .step = 1});
    scene().popSurface();
    // The scene was built for FirstLevels and the stage changes beneath it, so the button must go
    // by the session's stage at the moment of the tap.
    session().tutorial().stage = TutorialStage::ToInvasion;
    tap(SearchButton);
    waitForScene(Route::Play);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::InvasionEntry);
    EXPECT_EQ(payload().playmode(), PlayMode::InvadeTutorial);
}

TEST_F(LevelTutorial, TheHintLeadsByTheArrowAndThePlanetToItsPreview)
{
    enterWithHint();
    tap(NextButton);
    EXPECT_EQ(shownPage(), Planet::Halo);
    tapPlanet(Planet::Halo);
    waitForScene(Route::Preview);
    EXPECT_EQ(payload().category(), Planet::Halo);

    pressBack();
    waitForScene(Route::Level);
    EXPECT_EQ(dialogCount(), 0) << "the hint belongs to the first page";
}

TEST_F(LevelTutorial, TheHintLetsGoIfThereIsNoMazeToPreview)
{
    enterWithHint();
    // Emptied after the entry, so the hint is already showing when the planet turns out to have no
    // maze. The back button must then work, or the player would be stuck under the hint.
    user().map_indices({});
    tap(NextButton);
    tapPlanet(Planet::Halo);
    expectAlert("maze_is_unplayable");
    tap(BackButton);
    waitForScene(Route::Lobby);
}

} // namespace

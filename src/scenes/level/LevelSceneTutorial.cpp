/*
 * Leads the player through the level scene during the tutorial, with dialogs, pointers and guide
 * buttons laid over the real controls. initUserInterfaceForTutorial builds a restricted interface
 * and then goes on either with the first levels or with the closing pages. continueFirstLevels
 * stores the step from which showPlanetFocusDialog1 derives its level, so it must run before that
 * dialog. The hint at the second planet is separate: the normal interface starts it. The guides
 * come from openGuide, which gives each a surface of its own.
 */
#include "engine/nodes/DrawNode.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/dialogs/Tutorial.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/Planet.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "ui/widgets/ClippingView.h"

using namespace engine;

// During the first levels, the tutorial's `step` is the number that the next of them bears, from 1 to 3; it
// is 0 until the player has been greeted.

namespace {

constexpr Size GuideSize{200, 200};

/// The level after the last of the tutorial's that has been cleared.
int nextTutorialLevel()
{
    // Counts down from the end and stops at the highest cleared level, so a gap below it is
    // ignored. With three levels and just index 1 cleared, 3 falls to 2 and 2 is returned; with
    // none cleared the result is 0, with the last cleared 3.
    const LevelProgress progress = LevelProgress::current();
    int level = LevelProgress::TutorialLevels;
    while (level > 0 && !progress.hasCleared(Planet::Meadow, level - 1))
        --level;
    return level;
}

ClippingView* createSpotlight()
{
    DrawNode* window = DrawNode::create();
    window->drawRectangle({-200, -350}, {600, 300});
    ClippingView* view = ClippingView::create(Panel::create(BaseScene::getVisibleSize()), window);
    // Inverted, the screen-sized panel is drawn outside the rectangle and leaves a window within
    // it.
    view->setInverted(true);
    return view;
}

} // namespace

void LevelScene::initUserInterfaceForTutorial(Node& layer)
{
    const Action refuse = [this] {
        alertTutorialUnfinished(*this);
        playSound(Sound::Click);
    };
    addCarousel(layer);
    // Meadow alone gets handlers, for its tutorial levels; its planet button stays unbound, and so
    // does the lobby bar.
    activatePage(Planet::Meadow, LevelProgress::TutorialLevels);
    addLobbyBar(*this, layer);
    const Action search = [this] {
        // The stage is read at the click, so the button starts to work as soon as the stage is
        // reached.
        if (tutorial().stage == TutorialStage::ToInvasion)
            startInvadeTutorial();
        else
            alertTutorialUnfinished(*this);
        playSound(Sound::Click);
    };
    addButtons(layer, {.search = search, .achievements = refuse, .leaderboard = refuse});
    addPageIndicator(layer);
    addNextButton(layer, refuse);

    if (tutorial().stage == TutorialStage::FirstLevels) {
        continueFirstLevels();
    } else {
        AppConf::instance()->tutostep(TutorialStage::FirstLevelsDone);
        showClosingPages();
    }
}

void LevelScene::continueFirstLevels()
{
    // The step is set before the dialog opens, because its callback reads it. If the player was
    // greeted but has cleared nothing, the next branch finds level 0 and points at it again
    // without a greeting. With level 0 cleared it finds 1, stores step 2 and points at index 1.
    if (tutorial().step == 0 && !LevelProgress::current().hasCleared(Planet::Meadow, 0)) {
        tutorial().step = 1;
        showTutorialDialog(*this, TutorialSpeaker::Coach, {localized("tutorial_single")},
                           [this] { showPlanetFocusDialog1(); });
    } else if (const int level = nextTutorialLevel(); level < LevelProgress::TutorialLevels) {
        tutorial().step = level + 1;
        showPlanetFocusDialog1();
    } else {
        AppConf::instance()->tutostep(TutorialStage::ToEditor);
        // Replaces the whole record, so `step` falls back to its default along with the change of
        // stage.
        tutorial() = {.stage = TutorialStage::FirstLevelsDone};
        showClosingPages();
    }
}

void LevelScene::showClosingPages()
{
    showTutorialDialog(*this, TutorialSpeaker::Coach, tutorialScript({8, 9}),
                       [this] { showPlanetFocusDialog2(); });
}

void LevelScene::showPlanetFocusDialog1()
{
    // Steps count from 1 and buttons from 0, so the step must be at least 1 here.
    const int level = tutorial().step - 1;
    Button& target = getLevelButton(Planet::Meadow, level);
    // The guide's button stays at the level's corner, where it is added; the pointer's tip lies on both.
    openGuide(target, GuideSize, [this, level](Button*) { onTouchLevel(Planet::Meadow, level); });

    // Of three levels, indices 0 and 1 get the turned pointer below them, and index 2 gets one
    // from above.
    if (level < LevelProgress::TutorialLevels - 1)
        addTutorialPointer(target, at(120, -20), {-12, 12})->setRotation(180);
    else
        addTutorialPointer(target, at(0, 160), {12, -12});
}

void LevelScene::showPlanetFocusDialog2()
{
    Node& layer = *getLayer(SceneZ::Dialogs);
    place(layer, createSpotlight());
    addTutorialPointer(layer, centered(20, 220), {12, -12});

    const auto goHome = [this](Button*) {
        // Recorded before save(), so that the saved settings include it.
        AppConf::instance()->tutostep(TutorialStage::FirstLevelsDone);
        AppConf::instance()->save();
        tutorial().stage = TutorialStage::Mine;
        navigate(Route::Lobby);
    };
    // The guide covers the whole screen, not just the window, so a press anywhere leads to the
    // lobby.
    openGuide(layer, getVisibleSize(), goHome).setPosition(layer.getContentCenter());
}

void LevelScene::hintAtSecondPlanetWhenDue()
{
    // Both must hold: the carousel has opened on Meadow, and Meadow is still the player's home.
    const bool isOnHomePage =
        carousel->getPivotIndex() == Planet::Meadow && LevelProgress::current().isHome(Planet::Meadow);
    if (AppConf::instance()->first10_safe() && isOnHomePage)
        showTutorialDialog(*this, TutorialSpeaker::Guide, {localized("new_move")},
                           [this] { showPlanetFocusDialog10(); });
}

void LevelScene::showPlanetFocusDialog10()
{
    // Serves two presses. The first finds the carousel on Meadow and moves it to Halo; the next
    // tries to open Halo's preview. The guide is a child of next_button, so on a screen 1280 wide
    // it moves to 150 - 640 = -490, left of that button, and the pointer, its own child, goes
    // along.
    const auto advance = [this](Button* guide) {
        guide->setPosition(150 - getVisibleSize().width / 2, -100);
        // Taken before openPreview, which may put another surface on top when it fails; by its id
        // the guide's own surface is the one removed.
        const BaseSceneSurface::Id surface = getSurfaceBack().id();
        if (carousel->getPivotIndex() == Planet::Meadow) {
            carousel->setPivotIndex(Planet::Halo);
        } else if (!openPreview(Planet::Halo)) {
            popSurface(surface);
            guide->removeFromParent();
        }
    };
    addTutorialPointer(openGuide(*next_button, GuideSize, advance), at(100, 230), {-12, 12});
}

Button& LevelScene::openGuide(Node& parent, Size size, const std::function<void(Button*)>& onPressed)
{
    Button* button = parent.addChild(Button::create(size));
    button->on_pressed += onPressed;
    // Pushed before the button is registered, so that the button lands on the new surface and not
    // on the one below.
    pushSurface();
    addSurfaceNode(level_scene::GuideButton, button);
    return *button;
}

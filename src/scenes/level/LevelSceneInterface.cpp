/*
 * Builds the level scene's controls for play outside the tutorial: the carousel of planet pages,
 * the lobby bar, the buttons, the page indicator and the arrow to the next page. addCarousel comes
 * first, because it creates the pages on which activatePage and activatePlanetButton then set
 * their handlers. Two lists, planet_unlocked and planet_pages, are filled in planet order and
 * indexed by planet. Presses on the arrow go to showNextPage, which moves the carousel. The
 * tutorial's interface is put together from several of the same methods, but with other actions.
 */
#include "builders/dialogs/TextNodes.h"
#include "engine/actions/Actions.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/PlanetPage.h"
#include "services/shell/Plugin.h"
#include "ui/Helper.h"

#include <algorithm>

using namespace engine;
using namespace level_scene;

namespace {

constexpr Size CarouselSize{892, planet_page::PageSize.height};

// Tags in the page indicator, counting up by page.
constexpr int FirstLightDot = 1300000;
// Both series are children of one indicator node, so their tag ranges must not meet: the 10000
// tags between the two starts are the most that PageCount may use.
constexpr int FirstDarkDot = 1310000;

/// An action that opens a screen of the game services, which guests don't have.
BaseSceneEx::Action onceSignedIn(BaseSceneEx& scene, void (Plugin::*show)())
{
    // Guest status is read at the click, not when the button is built, so a player who has signed
    // in since then gets the screen. The scene is captured by reference and has to outlive the
    // action.
    return [&scene, show] {
        if (isGuest()) {
            askGuestToSignIn(scene);
            return;
        }
        BaseScene::playSound(Sound::Click);
        (Plugin::instance()->*show)();
    };
}

Button* createSearchButton()
{
    Button* button = createButton("level_btn_search");
    addLocalizedText(*button, FontId::Body, "find_a_match", centered().scaled(0.7F));
    return button;
}

/// Takes touches on the top surface, and is not marked on the scene.
Button* addSurfaceButton(BaseScene& scene, int id, Node& layer, Button* button, const Place& where,
                         const BaseSceneEx::Action& onClicked)
{
    // The action is copied into the handler: `onClicked` is a reference to the caller's object,
    // which may be gone by the time of a click.
    button->on_clicked += [onClicked](Button*) { onClicked(); };
    scene.addSurfaceNode(id, button);
    return place(layer, button, where);
}

Button* createNextButton()
{
    Sprite* arrow = createSprite("icon_action_play.png");
    Button* button = Button::create(arrow->getContentSize());
    // The arrow drifts 20 points to the right in 0.75 seconds and snaps back in 0.1; the two moves
    // cancel out, so repeating them doesn't shift it. It moves inside the button, whose own touch
    // area stays still.
    place(*button, arrow)->run(repeatForever(sequence(moveBy(0.75F, {20, 0}), moveBy(0.1F, {-20, 0}))));
    return button;
}

} // namespace

void LevelScene::initUserInterface(Node& layer)
{
    // The order matters: both activate methods read the carousel's pages, and activatePlanetButton
    // also needs the entry that activatePage has just appended to planet_pages.
    addCarousel(layer);
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        activatePage(planet, AppConst::LevelsPerPlanet);
        activatePlanetButton(planet);
    }
    bindLobbyBar(*this, addLobbyBar(*this, layer));
    addButtons(layer, {.search = [this] { onTouchSearch(); },
                       .achievements = onceSignedIn(*this, &Plugin::showAchievement),
                       .leaderboard = onceSignedIn(*this, &Plugin::showLeaderboard)});
    addSurfaceButton(*this, BackButton, layer, createBackButton(), docked(Dock::Left | Dock::Bottom), [this] {
        navigate(Route::Lobby);
        playSound(Sound::Click);
    });
    addPageIndicator(layer);
    addNextButton(layer, [this] { showNextPage(); });
    // Comes last because the hint may put a surface on top, and buttons added after that would be
    // registered there instead of on the interface's. Its guide also hangs on next_button, which
    // must exist by then.
    hintAtSecondPlanetWhenDue();
}

std::vector<Node*> LevelScene::createLevelList()
{
    // One reading of the progress serves all the pages, so they agree with each other.
    const LevelProgress progress = LevelProgress::current();
    std::vector<Node*> pages;
    planet_unlocked.clear();
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        planet_unlocked.push_back(progress.isPlanetOpen(planet));
        pages.push_back(createPlanetPage(planet, progress));
    }
    // The closing page has no entry in planet_unlocked, so this list is one longer than that one.
    pages.push_back(createClosingPage());
    return pages;
}

// Sets `carousel` and, through createLevelList, planet_unlocked. The category is clamped to the
// pages: -1 opens page 0, and anything beyond the end opens the closing page.
void LevelScene::addCarousel(Node& layer)
{
    // A play that belongs to no planet leaves the category at -1.
    const int start = std::clamp(getNavigatePayload()->category_safe(), 0, ClosingPage);
    carousel = Pivot::create(CarouselSize, planet_page::PageSize, libp::Orientation::Horizontal, start,
                             /*loop=*/false, createLevelList());

    // Puts the carousel flush with the right edge and 10 points below the middle: on a screen 1280
    // wide its left side is at 1280 - 892 = 388.
    const Size screen = getVisibleSize();
    const Vec2 corner{screen.width - CarouselSize.width, (screen.height - CarouselSize.height) / 2 - 10};
    addSceneControl(*this, Carousel, layer, carousel, at(corner).anchored(anchor::BottomLeft));
}

// Has to be called for the planets in ascending order from 0, since the page is appended and later
// looked up by planet. Buttons from `levels` upwards get no handler here, which is how the
// tutorial limits the choice.
void LevelScene::activatePage(int planet, int levels)
{
    planet_pages.push_back(static_cast<InteractiveNode*>(carousel->getPivotNode(planet)));
    carousel->addInteractiveNode(page(planet), planet_pages.back());
    for (int level = 0; level < levels; ++level) {
        Button& button = getLevelButton(planet, level);
        button.on_clicked += [this, planet, level](Button*) { onClickLevel(planet, level); };
        carousel->addInteractiveNode(levelButton(planet, level), &button);
    }
}

void LevelScene::activatePlanetButton(int planet)
{
    // A page may come without this button, and then there is nothing to bind. at() throws if
    // activatePage has not run for the planet.
    auto* button = planet_pages.at(planet)->getMarkedNode<Button>(planet_page::PlanetButton);
    if (!button)
        return;
    button->on_clicked += [this, planet](Button*) { onTouchPlanet(planet); };
    carousel->addInteractiveNode(planetButton(planet), button);
}

// Both indices count from 0, and the button must exist on that page, as the result is dereferenced
// without a test.
Button& LevelScene::getLevelButton(int planet, int level) const
{
    return *carousel->getPivotNode(planet)->getChildByTag<Button>(planet_page::levelTag(level));
}

void LevelScene::addButtons(Node& layer, const ButtonActions& actions)
{
    const Size screen = getVisibleSize();
    const Dock lowerRight = Dock::Right | Dock::Bottom;
    addSceneButton(*this, SearchButton, layer, createSearchButton(), at(230, screen.height / 2 - 10),
                   actions.search);
    addSurfaceButton(*this, AchievementsButton, layer, createCornerButton("lobby_icon_achievement.png"),
                     docked(lowerRight), actions.achievements);
    addSurfaceButton(*this, LeaderboardButton, layer, createCornerButton("lobby_icon_leaderboard.png"),
                     docked(lowerRight, -110, 0), actions.leaderboard);
}

void LevelScene::addNextButton(Node& layer, const Action& onClicked)
{
    const Size screen = getVisibleSize();
    // Kept in a member because showNextPage hides the button and the hint at the second planet
    // attaches its guide to it.
    next_button = addSceneButton(*this, NextButton, layer, createNextButton(),
                                 at(screen.width - 50, screen.height / 2), onClicked);
}

void LevelScene::addPageIndicator(Node& layer)
{
    // Every page has a light and a black dot at the same spot, 30 points from its neighbours. The
    // observer passes the shown page to both series, so the two change together.
    Node* indicator = addGroup(layer, at(500, 40));
    for (int index = 0; index < PageCount; ++index) {
        const Place dot = at(30 * static_cast<float>(index), 0).scaled(0.4F);
        addSprite(*indicator, "level_indicator_cursor.png", dot.tagged(FirstLightDot + index));
        addSprite(*indicator, "level_indicator_cursor.png", dot.tagged(FirstDarkDot + index))
            ->setColor({0, 0, 0});
    }
    current_page.subscribe(0, [indicator](int shown) {
        Helper::setActiveChild(indicator, FirstLightDot, PageCount, {shown});
        Helper::setInactiveChild(indicator, FirstDarkDot, PageCount, {shown});
    });
    // Set after subscribing, so that the observer is already in place.
    current_page = 0;
}

// Searches the surfaces from the top down and stops at the first that holds the button. If none
// does, nothing is focused, but the pointer is still added.
void LevelScene::pointAtSearchButton(Node& layer)
{
    // The hint at the second planet may have opened its dialog's surface above the interface's by now, and
    // focusing the button there, where it is not, would throw while the scene is being built.
    for (int level = getSurfaceCount() - 1; level >= 0; --level) {
        if (getSurface(level).contains(SearchButton)) {
            getSurface(level).set_focused(SearchButton);
            break;
        }
    }
    addTutorialPointer(layer, centered(-235, 100), {-12, -12})->setScaleX(-1);
}

void LevelScene::showNextPage()
{
    if (carousel->getPivotIndex() < ClosingPage)
        carousel->setPivotIndex(carousel->getPivotIndex() + 1);
    // The index is read again after the step, so the press that leads from ClosingPage - 1 to
    // ClosingPage can also hide the button.
    if (carousel->getPivotIndex() == ClosingPage)
        next_button->setVisible(false);
    playSound(Sound::Click);
}

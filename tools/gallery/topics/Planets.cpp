/*
 * Plays two tours through the level scene, "planets" and "guides", and draws one studio topic with
 * the idle loops of the planets. The tours prepare data on the fake server or in the user record,
 * open the scene and then take pictures, so each preparation has to come before the scene that
 * reads it. The small functions are steps shared by the tours, and the order of the steps matters,
 * because each one starts on the screen where the last one ended.
 */
#include "gallery/Topic.h"
#include "gallery/Tour.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/planets/PlanetAnimations.h"
#include "scenes/level/planets/PlanetPage.h"
#include "services/files/TextData.h"

namespace {

using namespace level_scene;

void clearLevels(GameDriver& game, int count)
{
    // Spreads the running index over planets and their levels, and varies the stars by a cycle of
    // five: 3, 3, 2, 2, 1. Index 4 gets 3 - 4 / 2 = 1, so no cleared level is left with zero
    // stars.
    for (int index = 0; index < count; ++index)
        game.server.setStars(game.player.id, index / AppConst::LevelsPerPlanet,
                             index % AppConst::LevelsPerPlanet, 3 - index % 5 / 2);
}

void startAtCarousel(GameDriver& game)
{
    game.startEmpty();
    game.goTo(Route::Level);
}

void showPages(GameDriver& game, const std::string& state, int count)
{
    for (int index = 0; index < count; ++index) {
        game.node<Pivot>(Carousel).setPivotIndex(index);
        game.stepAfter(1300);
        game.snap(libp::make_str("planets_%0_%1", state, index));
    }
}

void showPreview(GameDriver& game, int planet)
{
    // The planet is turned to the front first, so that its button is the one on show when it is
    // tapped.
    game.node<Pivot>(Carousel).setPivotIndex(planet);
    game.tap(*game.node<Pivot>(Carousel).getInteractiveNode(planetButton(planet)));
    game.waitForScene(Route::Preview);
    game.snap(libp::make_str("planets_preview_%0", planet));
}

void showDialog(GameDriver& game, const std::string& name, int closingButton)
{
    game.waitForDialog();
    game.snap("planets_" + name);
    // The button must belong to the dialog on show, since the next step of the tour expects the
    // dialog to be gone.
    game.tap(closingButton);
    game.settle();
}

void showPurchase(GameDriver& game)
{
    showPreview(game, 1);
    game.tap(preview_scene::UnlockButton);
    // Answering No leaves the preview scene in place, and the alert is then pushed onto that same
    // scene.
    showDialog(game, "purchase", DialogId::No);
    game.scene().pushAlertDialog(localized("monster_is_upg"));
    showDialog(game, "monster_upgrading", DialogId::Close);
}

// The constant exists for its initialiser, which registers the tour during static initialisation.
const bool AddedPlanets = gallery::addTour("planets", [](GameDriver& game) {
    startAtCarousel(game);
    showPages(game, "locked", AppConst::PlanetCount);

    // One less than all levels: the last level of the last planet stays without stars.
    clearLevels(game, AppConst::PlanetCount * AppConst::LevelsPerPlanet - 1);
    startAtCarousel(game);
    // The rating dialog comes up over the carousel here and has to be closed before the pages can
    // be shown.
    showDialog(game, "rating", DialogId::No);
    showPages(game, "open", PageCount);
    showPreview(game, 2);
    game.goTo(Route::Level);
    showPurchase(game);
});

void enterStage(GameDriver& game, int stage)
{
    // Assigns a whole new value, so the other tutorial fields fall back to their defaults. The
    // stage is set before the scene is entered.
    game.session().tutorial() = {.stage = stage};
    game.goTo(Route::Level);
}

/// Reads to the last page, and takes a picture of the guide that follows.
void showSpeech(GameDriver& game, const std::string& name)
{
    game.waitForDialog();
    // Each turn takes a picture and then taps the middle of the screen; the loop ends when the
    // last dialog has closed.
    for (int shown = 0; game.dialogCount() > 0; ++shown) {
        game.snap(libp::make_str("guides_%0_page%1", name, shown));
        game.tapAt(BaseScene::getVisibleSize().center());
    }
    game.waitUntil([&] { return game.find(GuideButton) != nullptr; });
    game.snap("guides_" + name);
}

const bool AddedGuides = gallery::addTour("guides", [](GameDriver& game) {
    game.startEmpty();
    game.user().flags().cast_mutable().tutorial(false);
    enterStage(game, TutorialStage::FirstLevels);
    showSpeech(game, "first_level");
    // Declared outside the loop so that it grows: the first turn records level 0, the second
    // levels 0 and 1.
    libp::DynamicMap<long long> record;
    for (const int level : {0, 1}) {
        record.insert_override(levelKey(0, level), 3);
        game.user().single_record(record);
        enterStage(game, TutorialStage::FirstLevels);
        game.snap(libp::make_str("guides_after_level%0", level));
    }
    enterStage(game, TutorialStage::FirstLevelsDone);
    showSpeech(game, "home");
    enterStage(game, TutorialStage::ToInvasion);
    game.snap("guides_search");

    clearLevels(game, AppConst::LevelsPerPlanet);
    game.server.setFlag(game.player.id, UserFlag::Feedback0);
    // The server data and this settings hook are in place before startAtCarousel starts the game
    // again.
    game.player.prepareSettings = [](AppConf& settings) { settings.first10(true); };
    startAtCarousel(game);
    showSpeech(game, "next_planet");
    game.tap(GuideButton);
    game.snap("guides_preview");
});

/// Each planet's idle loop in a column, shot by shot.
void showIdleLoops(gallery::Studio& studio)
{
    constexpr int Shots = 5;
    constexpr float Spacing = 148;

    libp::DynamicMap<long long> record;
    for (int planet = 0; planet < AppConst::PlanetCount; ++planet)
        record.insert_override(levelKey(planet, AppConst::LevelsPerPlanet - 1), 1);
    // Stored before the pages are built, because each page is given LevelProgress::current().
    gallery::Studio::user().single_record(record);

    for (int planet = 0; planet < AppConst::PlanetCount; ++planet) {
        for (int shot = 0; shot < Shots; ++shot) {
            // Each shot gets a page of its own, and the animation is called with 220, 770, 1320,
            // 1870 and 2420 in turn.
            InteractiveNode* shown = createPlanetPage(planet, LevelProgress::current());
            playPlanetAnimation(planet, *shown, 220 + 550 * shot, /*unlocked=*/true);
            engine::Node* body = shown->getMarkedNode(planet_page::PlanetNode);
            body->moveToParent(studio.scene());
            body->setScale(0.62F);
            // One column per planet, with the first shot on top. For planet 0, shot 0 lies at (74,
            // 666) and shot 4 at (74, 74).
            body->setPosition(
                engine::Vec2{static_cast<float>(planet) + 0.5F, static_cast<float>(Shots - shot) - 0.5F} *
                Spacing);
        }
    }
}

const gallery::Topic Planets("planets", {{"idle", showIdleLoops}});

} // namespace

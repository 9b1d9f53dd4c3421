/*
 * Assembles the level scene and refreshes it in each frame. `init` builds the background and then
 * one of two interfaces, chosen by the tutorial's stage. `update` copies the carousel's state into
 * members before anything uses them: the page index for the next button, `pivot_x` for the
 * background.
 */
#include "scenes/level/LevelScene.h"

#include "scenes/level/LevelProgress.h"
#include "scenes/level/planets/Planet.h"
#include "scenes/level/planets/PlanetAnimations.h"
#include "services/Services.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"

#include <algorithm>

namespace {

/// Of the first planet. Whoever has cleared it is asked for a rating, once.
constexpr int RatingLevel = 7;

void askForRating(BaseSceneEx& scene)
{
    const auto openStore = [] { Plugin::instance()->launchAppStore(services::launchSettings().storeId); };
    scene.pushConfirmDialog(localized("rate_us_0"), openStore, 32, {0, 15});

    // The flag is set when the question is put, not when it is answered, so a player who declines
    // is not asked again.
    const auto flags = VolatileData::instance()->localuser().flags().cast_mutable();
    flags.feedback0(true);
    // The upload takes the whole flag word, so it is read after the new flag is in.
    const long long allFlags = flags.get_rawdata();
    // The flag stays set whatever comes back, and an ordinary refusal is only logged; but a reply that does
    // not fit, or a transaction counter out of step, must not pass in silence, so it is shown as in every
    // scene.
    const auto answered = [&scene](ServerResult result) {
        if (!isOkay(result))
            scene.showOrLogRefusal(result, {});
    };
    scene.invokeRemoteBind(RemoteBind::instance()->upload(RemoteBindUploadCategory::Flags, allFlags),
                           answered,
                           /*modal=*/true);
}

} // namespace

bool LevelScene::init()
{
    if (!BaseSceneEx::init())
        return false;
    initHeartbeat();
    initInterface();
    playBackgroundMusic(Music::Lobby);
    askForRatingWhenDue();
    return true;
}

void LevelScene::initInterface()
{
    pushSurface();
    addLayer(SceneZ::Dialogs);
    initBackground(*addLayer(LevelZ::Background));

    Node& layer = *addLayer(LevelZ::Interface);
    const int stage = tutorial().stage;
    if (stage == TutorialStage::FirstLevels || stage == TutorialStage::FirstLevelsDone) {
        initUserInterfaceForTutorial(layer);
    } else {
        initUserInterface(layer);
        if (stage == TutorialStage::ToInvasion)
            pointAtSearchButton(layer);
        initFuelUpdator(getMarkedNode(UpperBarId));
    }
    // Brings page, scroll ratio and background up to date at once. It uses the carousel and the
    // next button without a check, so both must exist by now.
    update(0);
}

void LevelScene::askForRatingWhenDue()
{
    const bool wasAsked = VolatileData::instance()->localuser().flags().feedback0();
    if (!wasAsked && LevelProgress::current().hasCleared(Planet::Meadow, RatingLevel))
        after(this, 100, [this] { askForRating(*this); });
}

void LevelScene::update(float seconds)
{
    BaseSceneEx::update(seconds);

    page_index = carousel->getPivotIndex();
    if (current_page.get() != page_index)
        current_page = page_index;
    next_button->setVisible(page_index < level_scene::ClosingPage);
    // The sign is turned and the ends are cut off: -0.25 becomes 0.25, while 0.1 becomes 0.
    scroll_ratio = std::clamp(-carousel->getPivotNormalizedPos(), 0.F, 1.F);
    pivot_x = carousel->getPivotPos().x;

    scrollBackground();
    updatePlanetAnimation();
}

void LevelScene::updatePlanetAnimation()
{
    const long long time = getGameTime();
    // The tutorial moves the first planet alone. Otherwise this limit keeps the closing page out,
    // and the length of `planet_pages` guards against a shorter list.
    const int moving = tutorial().stage > TutorialStage::None ? 1 : AppConst::PlanetCount;
    for (int planet = 0; planet < moving && planet < std::ssize(planet_pages); ++planet)
        playPlanetAnimation(planet, *planet_pages[planet], time, planet_unlocked[planet]);
}

bool LevelScene::onEscaped()
{
    // During the tutorial the key counts as handled, so it cannot lead to the lobby.
    if (BaseSceneEx::onEscaped() || tutorial().stage > TutorialStage::None)
        return true;
    return popDialogOr([this] { navigate(Route::Lobby); });
}

TutorialContext& LevelScene::tutorial()
{
    return VolatileData::instance()->tutorial();
}

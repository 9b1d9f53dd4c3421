#include "game/map/MapData.h"
#include "game/replay/ReplayContext.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "scenes/level/LevelProgress.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/mapFailure.h"
#include "scenes/level/planets/Planet.h"
#include "services/files/ResourceBank.h"
#include "services/session/VolatileData.h"

#include <optional>

namespace {

/// The `category` and `index` of a play that is no level of a planet.
constexpr int NoLevel = -1;

/// The server has drawn one for each planet but the first.
std::string templateOf(int planet)
{
    if (planet == Planet::Meadow)
        return "template_s_1.xml";
    const long long packed = VolatileData::instance()->localuser().map_indices().get<long long>(planet);
    const libp::IntTupleRef<int, true> numbers(packed);
    return AppConst::TextMapTemplate(numbers.get(0), numbers.get(1));
}

/// The text of a map that the next scene will be able to read; otherwise the player has been alerted.
std::optional<libp::shared_buf> loadMap(BaseSceneEx& scene, const std::function<std::string()>& fileName)
try {
    libp::shared_buf text = ResourceBank::instance()->load(fileName());
    MapData::create()->parse(text.make_str().c_str());
    return text;
} catch (const std::exception& failure) {
    alertMapFailure(scene, failure);
    return std::nullopt;
}

} // namespace

void LevelScene::onClickLevel(int planet, int level)
{
    const bool followsTutorial = planet == Planet::Meadow && level == LevelProgress::TutorialLevels;
    if (followsTutorial && isGuest())
        askGuestToSignInAtOnce(*this);
    else
        onTouchLevel(planet, level);
}

/// The planet is the button's own: `current_page` lags behind the carousel while a flick settles, and would
/// start the touched level's number on another planet, which may still be locked.
void LevelScene::onTouchLevel(int planet, int level)
{
    NavigatePayload& payload = *getNavigatePayload();
    payload.choosePlay(PlayMode::Single);
    payload.category(planet);
    payload.index(level);
    payload.gold_cansteal(AppConst::ValueRewardSingle(planet, level));
    leaveForPlay();
}

void LevelScene::onTouchPlanet(int planet)
{
    playSound(Sound::Click);
    if (LevelProgress::current().isHome(planet)) {
        getNavigatePayload()->category(planet);
        navigate(Route::Lobby);
    } else {
        openPreview(planet);
    }
}

void LevelScene::onTouchSearch()
{
    if (tutorial().stage == TutorialStage::ToInvasion) {
        startInvadeTutorial();
    } else if (isGuest()) {
        askGuestToSignIn(*this);
        return;
    } else {
        beginInvadeTransaction(VolatileData::instance()->localuser().idx_match(), NoReplay,
                               /*revenge=*/false);
    }
    playSound(Sound::Click);
}

bool LevelScene::openPreview(int planet)
{
    const auto map = loadMap(*this, [planet] { return templateOf(planet); });
    if (!map)
        return false;
    getNavigatePayload()->category(planet);
    getNavigatePayload()->map(*map);
    navigate(Route::Preview);
    return true;
}

void LevelScene::startInvadeTutorial()
{
    const auto map = loadMap(*this, [] { return "tutorial_3.xml"; });
    if (!map)
        return;
    NavigatePayload& payload = *getNavigatePayload();
    payload.choosePlay(PlayMode::InvadeTutorial);
    payload.category(NoLevel);
    payload.index(NoLevel);
    payload.gold_cansteal(AppConst::ValueRewardTutorialEx());
    payload.map(*map);
    leaveForPlay();
    tutorial().stage = TutorialStage::InvasionEntry;
}

/// The maps of the package bring their own monsters, so there is no roster.
void LevelScene::leaveForPlay()
{
    getNavigatePayload()->monster_info(libp::DynamicList{});
    ReplayContext& replay = VolatileData::instance()->replay();
    replay.clear();
    replay.monster_info(libp::DynamicList{});
    navigate(Route::Play);
}

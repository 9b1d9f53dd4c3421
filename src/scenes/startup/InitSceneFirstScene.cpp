#include "builders/board/TrackSet.h"
#include "foundation/geometry/random.h"
#include "foundation/log.h"
#include "game/edit/CleanedMap.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/startup/InitScene.h"
#include "services/files/ResourceBank.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

#include <array>
#include <optional>

namespace {

constexpr int StarterMapCount = 8;
constexpr int TutorialTrackSet = 0;
/// The `index` of the tutorial's first play.
constexpr int FirstTutorialMap = 0;

// A settings file with fewer keys is from a release that had no such setting yet.
constexpr int KeysSinceTutorialStep = 11;
constexpr int KeysSinceOutfit = 12;

// Values of the setting `tutostep`
constexpr int StepNotBegun = 0;
constexpr int StepLastOfTutorial = 7;
constexpr int StepTutorialOver = 10;
constexpr int StepTutorialCutShort = 11;

constexpr int GoldAfterTutorial = 10000;

/// Where a tutorial that was left at a step below `stepLimit` goes on.
struct Resumption {
    int stepLimit;
    int stage;
    Route route;
};

constexpr std::array Resumptions{
    Resumption{3, TutorialStage::FirstLevels, Route::Level},
    Resumption{5, TutorialStage::ToEditor, Route::Lobby},
    Resumption{StepLastOfTutorial, TutorialStage::MonsterUpgrade, Route::Lobby},
};

void saveTutorialStep(int step)
{
    AppConf::instance()->tutostep(step);
    AppConf::instance()->save();
}

} // namespace

void InitScene::initLocalMap()
{
    const std::optional<CleanedMap> cleaned = cleanStoredMap(VolatileData::instance()->localuser());
    if (!cleaned) {
        createStarterMap();
    } else if (cleaned->removedMonsters > 0 && cleaned->text.length() > 0) {
        libp::log("initlocalmap removed");
        uploadMap("initLocalMap() #0", cleaned->text);
    }
}

void InitScene::createStarterMap()
{
    libp::log("InitScene::initLocalMap(): creating new map...");
    const std::string file = libp::make_str("basic%0.xml", libp::rand(StarterMapCount - 1));
    tryLoad(file, [&] { uploadMap("initLocalMap() #1", ResourceBank::instance()->load(file)); });
}

void InitScene::uploadMap(const std::string& place, const libp::shared_buf& map)
{
    VolatileData::instance()->localmap(map);
    requestOrFail(place, RemoteBind::instance()->upload(RemoteBindUploadCategory::Map, map));
}

void InitScene::onLoadingFinished()
{
    // Even if the shell named a player before it was asked: the sign-in forgets that, and without a sign-in
    // the loading screen would never end.
    initLocalUser();
    VolatileData::instance()->resource_loaded(true);
    // The queue dies with the scene, so the uploads must be through before it is left; and a refused one is
    // fatal, so its overlay must stay.
    const auto isReady = [this] { return login_finished && !hasQueuedCalls() && !isErrorShown(); };
    when(this, isReady, [this] { openFirstScene(); });
}

void InitScene::openFirstScene()
{
    AppConf* settings = AppConf::instance();
    settings->fuel(0);
    const int keys = settings->size();
    if (keys < KeysSinceOutfit)
        settings->outfit(0);

    if (VolatileData::instance()->localuser().flags().tutorial()) {
        saveTutorialStep(StepTutorialOver);
        navigate(Route::Lobby);
    } else if (reloading) {
        saveTutorialStep(StepTutorialOver);
        finalizeTutorial([this] { navigate(Route::Lobby); });
    } else {
        if (keys < KeysSinceTutorialStep)
            saveTutorialStep(StepNotBegun);
        else if (keys < KeysSinceOutfit)
            settings->save();
        const std::string files =
            track_set::sheetFile(TutorialTrackSet) + ", " + track_set::backgroundFile(TutorialTrackSet);
        if (tryLoad(files, [] { setSheetSet(TutorialTrackSet); }))
            resumeTutorial();
    }
}

void InitScene::resumeTutorial()
{
    VolatileData* session = VolatileData::instance();
    const auto resumeAt = [&](int stage, Route route) {
        session->tutorial().stage = stage;
        navigate(route);
    };
    getNavigatePayload()->playmode(PlayMode::Tutorial);

    const int step = AppConf::instance()->tutostep_safe();
    if (step == StepNotBegun) {
        getNavigatePayload()->index(FirstTutorialMap);
        resumeAt(TutorialStage::FirstPlay, Route::Play);
        return;
    }
    for (const Resumption& resumption : Resumptions) {
        if (step < resumption.stepLimit) {
            resumeAt(resumption.stage, resumption.route);
            return;
        }
    }
    saveTutorialStep(StepTutorialCutShort);
    if (session->localuser().gold() == 0)
        session->localuser().gold(GoldAfterTutorial);
    finalizeTutorial([this] { navigate(Route::Lobby); });
}

/*
 * Sets up one phase of a play and steps it every frame. init reads the payload into conf, hooks
 * the board's events and lays out the layers, then parses the maze, builds the view and the
 * effects on the board and opens the first screen. From then on update steps the board and has the
 * view follow it. The set-up steps build on each other, so their order matters. Work on the maze
 * goes through guardForeign, which turns a failure with another player's data into an unplayable
 * scene.
 */
#include "scenes/play/PlayScene.h"

#include "builders/board/Backgrounds.h"
#include "foundation/log.h"
#include "game/map/MapData.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/Stakes.h"
#include "scenes/play/board/BoardEffects.h"
#include "scenes/play/board/BoardView.h"
#include "scenes/play/dialogs/Notices.h"
#include "scenes/play/screens/EntryScreens.h"
#include "scenes/play/screens/PlayHud.h"
#include "scenes/play/screens/ReadyScreen.h"
#include "scenes/play/tutorial/TutorialScript.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"

PlayScene* PlayScene::create()
{
    return engine::create<PlayScene>();
}

PlayScene::PlayScene() = default;
PlayScene::~PlayScene() = default;

bool PlayScene::init()
{
    if (!BaseSceneEx::init())
        return false;

    initHeartbeat();
    initConfiguration();
    initEventHandlers();
    initInterface();
    // A failure in one step skips those after it. With foreign data init still returns true, and
    // the scene stays up to show the notice.
    guardForeign([this] {
        initMap();
        initMapPost();
        showFirstScreen();
    });
    playBackgroundMusic(conf.entry == PlayScreen::Entry ? Music::Lobby : Music::Play);
    return true;
}

void PlayScene::initConfiguration()
{
    const auto payload = getNavigatePayload();
    stakes::begin();
    // An opponent's planet is known before the rest of the payload is read.
    if (payload->playmode() == PlayMode::Invade)
        setSheetSetOfPlanet(payload->index());
    conf = PlaySceneConf::fromPayload(*payload);
    // A level's planet is known only once conf is filled. In both cases the sheet set is chosen
    // before initInterface, which picks the background by the session's set.
    if (conf.mode == PlayMode::Single)
        setSheetSetOfPlanet(conf.category);
}

void PlayScene::initEventHandlers()
{
    board.on_dead += [this](const CharacterObject& killer) { handlePlayBoardDead(killer); };
    board.on_finished += [this] { handlePlayBoardFinished(); };
    board.on_replay_next += [this] { handleReplayNext(); };
    // The statistics are fetched anew at each event, because the reference is good only until the
    // server's next reply.
    board.on_gem_taken += [](PlayBoard::Point) { userStatistics().cubic(userStatistics().cubic() + 1); };
    board.on_bridge_rotated +=
        [](int) { userStatistics().bridge_rotate(userStatistics().bridge_rotate() + 1); };
    board.on_outfit += [this](const OutfitData& outfit) {
        // Outside a replay applyOutfitNode would also save the outfit as the player's choice, so
        // the board's event is ignored there.
        if (conf.mode == PlayMode::Replay)
            applyOutfitNode(outfit.outfit);
    };
}

void PlayScene::initInterface()
{
    pushSurface();
    addLayer(PlayZ::Top);
    initBackground(*addLayer(PlayZ::Background));
    addLayer(PlayZ::Interface);
}

void PlayScene::initBackground(engine::Node& layer)
{
    layer.addChild(NodeBuilder::createPlayBackground(VolatileData::instance()->sheets_set()));
}

void PlayScene::initMap()
{
    // The step carries over from one scene to the next only during the first levels; in any other
    // stage each play scene begins at step 0.
    if (TutorialContext& progress = VolatileData::instance()->tutorial();
        progress.stage != TutorialStage::FirstLevels)
        progress.step = 0;

    const auto map = MapData::create();
    switch (conf.mode) {
    case PlayMode::Single:
    case PlayMode::Tutorial: conf.map = ResourceBank::instance()->load(conf.mapFile); break;
    case PlayMode::Invade:
    case PlayMode::Test:
    case PlayMode::Replay:
    case PlayMode::InvadeTutorial: break;
    // An unknown mode does not count as foreign, so guardForeign passes this error on.
    default: throw libp::error("PlayScene::initMap() conf.mode is not valid");
    }
    map->parse(conf.map.make_str().c_str());
    board.init(map.get());
    // The session's replay keeps the maze, because a replay scene takes its map from there and not
    // from a file.
    VolatileData::instance()->replay().map() = conf.map;

    if (conf.isForeign()) {
        // Without an upgrade skipIndex stays SkipNobody; NoUpgrade itself is never handed to the
        // board.
        if (const int upgraded = getNavigatePayload()->monster_upgrade().index(); upgraded != NoUpgrade)
            skipIndex = upgraded;
    }
}

void PlayScene::initMapPost()
{
    // The view comes first: the effects are built on it, and applyOutfitNode reaches the runner
    // through it.
    view = std::make_unique<BoardView>(*this, board, conf, skipIndex);
    effects = std::make_unique<BoardEffects>(*this, board, *view, conf, [this] { runBoard(); });
    if (conf.mode == PlayMode::Replay)
        initReplay();
    if (conf.outfit > Outfit::Starter)
        applyOutfitNode(conf.outfit);

    // A step of no time gives the monsters their first state. What they fire in it shows from the start on.
    board.setEnabled(true);
    stepBoard(0);
    board.setEnabled(false);
    // They are shown again by startPlay, or by startPlayAfterBorn where no ready screen comes
    // first.
    view->missiles.setVisible(false);
}

void PlayScene::initReplay()
{
    ReplayContext& replay = VolatileData::instance()->replay();
    // An empty replay gets one attempt that ends at time 0, so that there is a current attempt to
    // hand to the board.
    if (replay.count() == 0)
        replay.push({.events = {ReplayEvent(0, ReplayEventType::AttemptEnd)}});
    board.setReplayData(replay.current());
    board.setReplayFactor(getNavigatePayload()->replay_factor());
    initUserInterface();
    // The button is added by initUserInterface and shows the board's factor, so both calls above
    // must come first.
    sendCommand(*getMarkedNode<InteractiveNode>(PlayId::SpeedButton), play_hud::ShowSpeed,
                static_cast<int>(board.getReplayFactor()));
    showReplayCaption();
}

void PlayScene::showReplayCaption()
{
    VolatileData* session = VolatileData::instance();
    const ReplayContext& replay = session->replay();
    // The cursor counts from 0: the second of three attempts has cursor 1 and reads 2/3.
    play_hud::addReplayCaption(*this, session->tutorial().stage == TutorialStage::Replay
                                          ? localized("your_maze_attacked")
                                          : libp::make_str("%0 %1/%2", localized("replay"),
                                                           replay.get_cursor() + 1, replay.count()));
}

void PlayScene::showFirstScreen()
{
    switch (conf.mode) {
    case PlayMode::Single:
    case PlayMode::Invade:
    case PlayMode::InvadeTutorial:
        if (conf.entry == PlayScreen::Ready)
            showReadyScreen();
        else if (conf.entry == PlayScreen::Entry && conf.mode == PlayMode::Invade)
            showInvadeEntryInterface(*this, conf);
        else if (conf.entry == PlayScreen::Entry)
            showSingleEntryInterface(*this, conf);
        break;
    case PlayMode::Test:
        play_hud::addTestCaption(*this, AppConf::instance()->mapclear_safe(), TestClearsNeeded);
        showReadyScreen();
        break;
    // With true the board starts by itself once the arrival effect is over, as nobody taps to
    // start a replay.
    case PlayMode::Replay: startPlayAfterBorn(true); break;
    case PlayMode::Tutorial: initTutorial(); break;
    }
    guideTutorialToStart(*this, conf);
}

// The board gets its outfit here because startPlay, which hands it over after a ready screen, is
// not run. Passing false leaves the board stopped after the arrival. The script comes last, as it
// works on the view's pickups.
void PlayScene::initTutorial()
{
    board.setOutfit(conf.outfit);
    initUserInterface();
    startPlayAfterBorn(false);
    tutorial = std::make_unique<TutorialScript>(*this, board, view->pickups, conf.index);
}

void PlayScene::update(float seconds)
{
    BaseSceneEx::update(seconds);
    // After a failure the view may be null or the board half set up, so neither is touched again.
    // The base update above goes on.
    if (!unplayable)
        guardForeign([this, seconds] { stepBoard(seconds); });
    if (tutorial)
        tutorial->updateTutorialEvent();
    else
        updateElapsedTime();
}

void PlayScene::updateElapsedTime()
{
    // Outside the tutorial no time is watched.
}

// The board moves first and the view then takes over its new state; the other way round the
// picture would lag one step behind.
void PlayScene::stepBoard(float seconds)
{
    board.update(seconds, skipIndex);
    view->update();
}

/// A failure with the game's own data is a bug and passes on. One with another player's ends the play.
void PlayScene::guardForeign(const Action& action)
try {
    action();
} catch (const std::exception& failure) {
    // Foreign means Invade or Replay only, so a broken map of InvadeTutorial is thrown on like a
    // level's.
    if (!conf.isForeign())
        throw;
    libp::log("PlayScene cannot play this maze: %0", std::string(failure.what()));
    unplayable = true;
    board.setEnabled(false);
    // closeAttempt is true only once, so no notice opens over an attempt that was already closed.
    if (closeAttempt())
        showUnplayableNotice(*this);
}

void PlayScene::initLoadingScreen()
{
    // This only stops the board; runBoard is what sets it going again.
    board.setEnabled(false);
}

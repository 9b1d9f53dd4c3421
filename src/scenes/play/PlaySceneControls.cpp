#include "builders/board/CharacterNodes.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/Stakes.h"
#include "scenes/play/board/BoardEffects.h"
#include "scenes/play/board/BoardView.h"
#include "scenes/play/dialogs/PauseDialog.h"
#include "scenes/play/screens/PlayHud.h"
#include "scenes/play/screens/ReadyScreen.h"
#include "scenes/play/screens/ScreenParts.h"
#include "scenes/play/tutorial/TutorialScript.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"

namespace {

/// From the tap to the first move. A starting item needs none, as its delivery holds the board.
constexpr long long StartDelayMs = 500;

} // namespace

void PlayScene::showReadyScreen()
{
    if (conf.mode == PlayMode::Invade)
        initLoginBlocker(getNavigatePayload()->idx_user());

    const auto changeOutfit = [this] { applyOutfitNode(conf.outfit); };
    readyScreen =
        std::make_unique<ReadyScreen>(*this, conf,
                                      ReadyScreen::Handlers{.onStart = [this] { beginPlayTransaction(); },
                                                            .onBack = [this] { goBackFromReadyScreen(); },
                                                            .onOutfitChanged = changeOutfit});
}

void PlayScene::applyOutfitNode(int outfit)
{
    int worn = outfit;
    if (conf.mode != PlayMode::Replay) {
        if (outfit != Outfit::Starter && VolatileData::instance()->localuser().outfit().get(outfit) < 0)
            worn = Outfit::Starter;
        AppConf::instance()->outfit(worn);
        AppConf::instance()->save();
    }
    player_node::wearOutfit(view->characters.player(), worn);
}

void PlayScene::beginPlayTransaction()
{
    if (conf.startingItem == StartingItem::None) {
        startPlay();
        after(this, StartDelayMs, [this] { runBoard(); });
        return;
    }
    request(RemoteBind::instance()->buy(RemoteBindBuyCategory::PlayStartingItem, conf.startingItem),
            [this](ServerResult) {
                stakes::addStartingItem(conf.startingItem);
                startPlay();
                runBoard();
            });
}

/// The board hears of the outfit and the item only now, so what was merely tried on leaves no trace.
void PlayScene::startPlay()
{
    board.setOutfit(conf.outfit);
    board.setInitBuff(StartingItemPicker::buffOf(conf.startingItem));
    readyScreen->hideInvadeReadyInterface();
    flipPlayInterface();
    view->missiles.setVisible(true);
    Plugin::instance()->checkPlay();
}

void PlayScene::startPlayAfterBorn(bool enable)
{
    const long long arrivalMs = effects->playArrival();
    pushAnimationStack();
    after(this, arrivalMs, [this, enable] {
        popAnimationStack();
        // No ready screen comes before a replay or the tutorial to show what the monsters fired in the step
        // of no time, which would otherwise fly unseen to its end.
        view->missiles.setVisible(true);
        if (enable)
            runBoard();
    });
}

void PlayScene::flipPlayInterface()
{
    initUserInterface();
    play_hud::playAnimationButton(*this, /*show=*/true);
    if (!conf.hasStakes())
        return;
    Panel& gauge = addGoldGauge(*this, stakes::reward(), /*drop=*/104);
    playAnimation(AniParam::slide(&gauge, Tween::SlideIn, ScreenEdge::Bottom, /*margin=*/0, /*duration=*/1));
}

void PlayScene::initUserInterface()
{
    if (VolatileData::instance()->tutorial().stage == TutorialStage::Replay && !readyScreen) {
        initUserInterfaceForTutorial();
        return;
    }

    addSteeringZones();
    play_hud::addPauseButton(*this, [this] {
        if (!canPause())
            return;
        playSound(Sound::Slide);
        pause();
    });
    if (conf.mode == PlayMode::Replay) {
        // The payload of a replay lacks the player's outfit; this has the lobby put it back.
        AppConf::instance()->runfirst(false);
        play_hud::addSpeedButton(*this, board);
    }
}

void PlayScene::initUserInterfaceForTutorial()
{
    addSteeringZones();
    if (conf.mode == PlayMode::Replay)
        play_hud::addHiddenSpeedButton(*this);
}

void PlayScene::addSteeringZones()
{
    play_hud::addSteeringZones(
        *this, [this] { handleTouchReverse(); }, [this] { handleTouchRotate(); });
    if (conf.mode == PlayMode::Replay) {
        // A replay is only watched. Hidden, the zones leave the speed button its touches.
        getMarkedNode(PlayId::ReverseZone)->setVisible(false);
        getMarkedNode(PlayId::RotateZone)->setVisible(false);
    }
}

void PlayScene::handleTouchReverse()
{
    if (tutorial)
        tutorial->handlePress(Steering::Reverse);
    board.reversePlayer();
    playSound(Sound::Reverse);
}

void PlayScene::handleTouchRotate()
{
    if (tutorial)
        tutorial->handlePress(Steering::Rotate);
    board.rotateBridge();
    playSound(Sound::Rotate);
}

std::optional<engine::Vec2> PlayScene::findSteeringPoint(Steering steering)
{
    const engine::Node* zone = getMarkedNode(zoneOf(steering));
    if (!zone || isDecided())
        return std::nullopt;

    const engine::Vec2 centre = zone->toWorldSpace(zone->getContentCenter());
    bool reached = false;
    findSurfaceNode(centre,
                    [zone, &reached](int, const InteractiveNode* touched) { reached = touched == zone; });
    return reached ? std::optional(centre) : std::nullopt;
}

bool PlayScene::isDecided() const
{
    return board.isDead() || board.isFinished() || attemptClosed;
}

void PlayScene::runBoard()
{
    // After a death the monsters run on.
    if (!paused && !board.isFinished() && !attemptClosed)
        board.setEnabled(true);
}

bool PlayScene::canPause() const
{
    return !paused && !isDecided() && !isErrorShown();
}

bool PlayScene::pause()
{
    if (!canPause())
        return false;

    paused = true;
    board.setEnabled(false);
    play_hud::playAnimationButton(*this, /*show=*/false);
    showPauseDialog(
        *this, [this] { paused = false; }, [this] { resume(); }, [this] { goBackFromPause(); });
    return true;
}

void PlayScene::resume()
{
    runBoard();
    play_hud::playAnimationButton(*this, /*show=*/true);
}

void PlayScene::onInactivated()
{
    if (conf.mode != PlayMode::Tutorial && board.isEnabled())
        pause();
}

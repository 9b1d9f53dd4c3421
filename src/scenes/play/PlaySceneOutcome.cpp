/*
 * Carries a play from the end of an attempt to the next scene or dialog. A death in a play with
 * stakes first takes life, then either offers the fail dialog or restarts after a pause; a
 * finished board branches by mode into the celebration, the count of test clears, the replay's end
 * or the tutorial's dialog. These paths share `attemptClosed`, through which an ending that comes
 * late can tell that the attempt is already settled, and the life and gold that `stakes` reads
 * from the payload.
 */
#include "builders/gauges/GoldGauge.h"
#include "scenes/base/screenCover.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/Stakes.h"
#include "scenes/play/board/BoardEffects.h"
#include "scenes/play/board/BoardView.h"
#include "scenes/play/dialogs/Notices.h"
#include "scenes/play/dialogs/VideoOffers.h"
#include "scenes/play/tutorial/TutorialScript.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"

#include <utility>

namespace {

// The pause at replay factor 1. It is divided by the board's factor, so a replay at factor 2 waits
// 500 ms.
constexpr float DeathPauseMs = 1000;

void showLoweredReward(InteractiveNode& gauge)
{
    // The gauge is fed from the payload as it stands now, so the damage must have been taken
    // before this runs.
    gold_gauge::show(gauge, stakes::reward());
    sendCommand(gauge, gold_gauge::ShowPile, stakes::stars() - 1);
    sendCommand(gauge, gold_gauge::Bump);
}

} // namespace

bool PlayScene::closeAttempt()
{
    // `exchange` stores true and hands back the old value: the first call returns true and later
    // ones false, so callers can use the result to do their closing work once.
    return !std::exchange(attemptClosed, true);
}

void PlayScene::handlePlayBoardDead(const CharacterObject& killer)
{
    effects->playDeath();
    userStatistics().dead(userStatistics().dead() + 1);

    if (conf.hasStakes()) {
        loseLife(killer);
        // The tutorial's invasion cannot be lost.
        if (getNavigatePayload()->life() <= 0 && conf.mode != PlayMode::InvadeTutorial) {
            // The attempt stays open here. Both `giveUp()` and `retryAtFullLife()` return early on
            // a closed one, so closing it now would leave the dialog's two choices without effect.
            failed = true;
            showFailDialog(
                *this, conf.mode, [this] { retryAtFullLife(); }, [this] { giveUp(); });
            return;
        }
        Plugin::instance()->checkPlay();
    }

    view->route.clear();
    pushAnimationStack();
    after(this, static_cast<long long>(DeathPauseMs / board.getReplayFactor()), [this] {
        popAnimationStack();
        restartAfterDeath();
    });
}

void PlayScene::loseLife(const CharacterObject& killer)
{
    // Stars and reward are computed from the current life, so both must be read before
    // `takeDamage()` lowers it, or the loss would compare as zero.
    const int starsBefore = stakes::stars();
    const int rewardBefore = stakes::reward();
    const int damage = stakes::takeDamage(conf, killer.info);

    // The payload already holds the lowered life: a hit of 10 on a life of 30 passes 20 and 10.
    effects->playLifeDrain(getNavigatePayload()->life(), damage);
    // Life affects the reward only through the stars, so a hit that costs no star leaves the gold
    // gauge alone.
    if (stakes::stars() < starsBefore) {
        effects->playGoldDrain(rewardBefore - stakes::reward());
        showLoweredReward(*getMarkedNode<InteractiveNode>(PlayId::GoldGauge));
    }
}

void PlayScene::restartAfterDeath()
{
    // A death in a replay ends that recording, so the next one follows instead of the same one
    // again.
    if (conf.mode == PlayMode::Replay) {
        handleReplayNext();
    } else if (conf.hasStakes()) {
        getLayer(PlayZ::Top)->addChild(createScreenCover());
        restartLostPlay();
    } else {
        // A death sets the count back to 0, so the clears that a test needs must come without a
        // death between them.
        if (conf.mode == PlayMode::Test)
            AppConf::instance()->mapclear(0);
        navigate(Route::Play);
    }
}

void PlayScene::retryAtFullLife()
{
    // The video may end after the player has given up.
    if (attemptClosed)
        return;
    // `stakes::begin()` fills only a payload still marked as a new play, so the life set here
    // carries over into the next attempt.
    getNavigatePayload()->life(getNavigatePayload()->life_max());
    view->route.clear();
    restartLostPlay();
}

void PlayScene::restartLostPlay()
{
    // Closed before the scene is left, so that a second call of `retryAtFullLife()` or a later
    // `giveUp()` finds nothing to do.
    closeAttempt();
    recordLostAttempt(board);
    userStatistics().play(userStatistics().play() + 1);
    navigate(Route::Play);
}

void PlayScene::handlePlayBoardFinished()
{
    if (!closeAttempt())
        return;
    switch (conf.mode) {
    case PlayMode::Single:
    case PlayMode::Invade:
    case PlayMode::InvadeTutorial: celebrateClear(); break;
    case PlayMode::Test: handleTestCleared(); break;
    case PlayMode::Replay: handleReplayCleared(); break;
    case PlayMode::Tutorial: tutorial->showTutorialClearDialog(); break;
    }
}

void PlayScene::celebrateClear()
{
    playBackgroundMusic(Sound::None);
    playSound(Sound::Clear);
    userStatistics().clear(userStatistics().clear() + 1);
    // The step must be reset before `playClear()`, which takes it by reference and moves it on.
    // Nothing is recorded or claimed until it reads `Ended`.
    clearStep = ClearStep::Cleared;
    effects->playClear(clearStep, stakes::reward());
    when(
        this, [this] { return clearStep == ClearStep::Ended; },
        [this, stars = stakes::stars()] {
            recordWonAttempt(board);
            beginClearTransaction(stars, stakes::reward());
        });
}

void PlayScene::handleTestCleared()
{
    AppConf* settings = AppConf::instance();
    // The clear just made is counted in. If three were needed and one stored, this gives 2, which
    // is saved before another round; with two stored it gives 3 and goes on to the upload.
    if (const int clears = settings->mapclear_safe() + 1; clears < TestClearsNeeded) {
        settings->mapclear(clears);
        navigate(Route::Play);
        return;
    }

    // The tested maze becomes the stored one only once the server has taken it, and a refusal is shown with
    // the offer to send it again: adopting it before the answer and then reporting it saved would report a
    // failed save as success and leave the game holding a maze that the server does not.
    const auto upload = [maze = conf.map] {
        return RemoteBind::instance()->upload(RemoteBindUploadCategory::Map, maze);
    };
    const auto adoptMaze = [this](ServerResult) {
        VolatileData::instance()->localmap(conf.map);
        VolatileData::instance()->localmap_changed(false);
        showTestFinishedDialog(*this);
    };
    requestUntilAccepted(*this, upload, adoptMaze, [this] { navigate(Route::Editor); });
}

void PlayScene::handleReplayCleared()
{
    TutorialContext& progress = VolatileData::instance()->tutorial();
    if (progress.stage != TutorialStage::Replay) {
        showReplayFinishedDialog(*this);
        return;
    }
    // The saved step is the one just finished, while the stage in memory moves on to the next.
    AppConf::instance()->tutostep(TutorialStage::Replay);
    AppConf::instance()->save();
    progress.stage = TutorialStage::ToEditor;
    navigate(Route::Lobby);
}

void PlayScene::handleReplayNext()
{
    if (!closeAttempt())
        return;
    if (VolatileData::instance()->replay().move_next()) {
        // The next recording is played after a navigation, so the speed travels in the payload.
        // The cast drops any fraction: 2.5 would go on as 2.
        getNavigatePayload()->replay_factor(static_cast<int>(board.getReplayFactor()));
        navigate(Route::Play);
    } else {
        board.setEnabled(false);
        showReplayFinishedDialog(*this);
    }
}

#include "builders/dialogs/Popups.h"
#include "engine/app/Director.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/screens/ReadyScreen.h"
#include "services/files/TextData.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "ui/widgets/Controls.h"

namespace {

int tutorialStage()
{
    return VolatileData::instance()->tutorial().stage;
}

std::string quitQuestion(bool endsGame)
{
    return localized(endsGame ? "are_you_sure_to_quit_game" : "are_you_sure_to_quit");
}

} // namespace

bool PlayScene::onEscaped()
{
    if (tutorialStage() == TutorialStage::FirstPlay)
        return true;

    // Under the overlay of a fatal error the framework has the key even in the tutorial, so that the key
    // leads out of the game and never acts on the broken scene beneath.
    const bool isInTutorial = conf.mode == PlayMode::Tutorial || tutorialStage() > TutorialStage::None;
    if ((!isInTutorial || isErrorShown()) && BaseSceneEx::onEscaped())
        return true;

    // Closing the pause menu resumes. Once the lost play is given up, the key only closes what that has
    // opened, such as a refused upload's alert, for giving up again would record the attempt twice.
    if (paused && getDialogStack() == 1)
        popDialog();
    else if (failed && !attemptClosed)
        giveUp();
    else if (getDialogStack() > 0)
        popDialog();
    else if (!board.isEnabled())
        goBackFromScreen();
    else if (canPause()) {
        playSound(Sound::Slide);
        pause();
    }
    return true;
}

void PlayScene::goBackFromScreen()
{
    // A test play's ready screen counts as part of the play: the key waits for the pause menu, and the
    // screen's own back button leads to the editor.
    if (conf.mode != PlayMode::Single && conf.mode != PlayMode::Invade)
        return;
    if (conf.entry == PlayScreen::Entry)
        navigate(Route::Level);
    else if (readyScreen->isShown())
        goBackFromReadyScreen();
}

void PlayScene::goBackFromReadyScreen()
{
    if (conf.mode == PlayMode::Test) {
        navigate(Route::Editor);
    } else if (conf.mode == PlayMode::Invade) {
        const auto toLobby = [this] {
            whenIdle([this] {
                Plugin::instance()->checkPlay();
                navigate(Route::Lobby);
            });
        };
        pushConfirmDialog(quitQuestion(false), [this, toLobby] { uploadAbandonedInvasion(toLobby); });
    } else {
        pushConfirmDialog(quitQuestion(tutorialStage() > TutorialStage::FirstLevelsDone),
                          [this] { whenIdle([this] { quit(); }); });
    }
}

void PlayScene::goBackFromPause()
{
    if (conf.mode == PlayMode::Test) {
        Plugin::instance()->checkPlay();
        navigate(Route::Editor);
    } else {
        showQuitDialog();
    }
}

void PlayScene::showQuitDialog()
{
    // Yes only closes the question's picture: it stays on the dialog stack, with its shadow, while the play
    // is left.
    Panel* question = NodeBuilder::createConfirmPopup(quitQuestion(tutorialStage() > TutorialStage::None),
                                                      NodeBuilder::PopupTextSize, {});
    closeOnClick(question, DialogId::No);
    onClick(*question, DialogId::Yes, [this, question] {
        playSound(Sound::Click);
        playAnimation(question, Tween::PopOut, AniParam::DialogMs, [this](engine::Node*) { quit(); });
    });
    pushDialog(question);
}

void PlayScene::quit()
{
    Plugin::instance()->checkPlay();
    if (paused && conf.mode != PlayMode::Replay && closeAttempt())
        closeReplayAttempt(board);

    if (conf.mode == PlayMode::Invade)
        uploadInvadeReplay({}, [this] { leave(); });
    else
        leave();
}

void PlayScene::giveUp()
{
    if (!closeAttempt())
        return;
    if (conf.mode == PlayMode::Invade) {
        closeReplayAttempt(board);
        uploadInvadeReplay({}, [this] { navigate(Route::Lobby); });
    }
    popDialog();
    if (conf.mode != PlayMode::Invade)
        navigateWhenIdle(Route::Level);
}

/// From the editor's part of the tutorial on, no other scene could take the tutorial up, so the game ends.
void PlayScene::leave()
{
    const int stage = tutorialStage();
    if (stage <= TutorialStage::None) {
        navigate(Route::Lobby);
    } else if (stage < TutorialStage::ToEditor && conf.mode != PlayMode::Invade) {
        navigate(Route::Level);
    } else {
        playSound(Sound::Click);
        engine::Director::instance().end();
    }
}

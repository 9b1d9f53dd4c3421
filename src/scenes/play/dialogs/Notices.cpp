/*
 * Shows the closing notices of a play and repeats a server call until it is accepted or the player
 * gives up. What follows a popup hangs on its closing and not on a button, so the back key leads
 * on as well. A refused call goes from alert to question and, on yes, back into
 * requestUntilAccepted with the same arguments.
 */
#include "scenes/play/dialogs/Notices.h"

#include "foundation/log.h"
#include "services/files/TextData.h"
#include "services/shell/Plugin.h"

#include <memory>

namespace {

using Action = BaseSceneEx::Action;

/// `onClosed` runs whether a button or the back key has closed the popup.
void showPopup(BaseSceneEx& scene, Panel* popup, const Action& onClosed)
{
    PushDialogParams params = PushDialogParams::standard(popup);
    params.onClosed = [onClosed](Panel*) { onClosed(); };
    scene.pushDialog(params);
}

void showLastNotice(BaseSceneEx& scene, const char* textKey)
{
    showPopup(scene, scene.makeAlertDialog(localized(textKey)), [&scene] {
        Plugin::instance()->checkPlay();
        scene.navigate(Route::Lobby);
    });
}

void askToRetry(BaseSceneEx& scene, const Action& onYes, const Action& onNo)
{
    // Both callbacks share this holder. It starts as "no", and the yes button only swaps the
    // action; it runs when the popup closes. Leaving by the back key therefore counts as "no", and
    // one action runs, not both.
    const auto answer = std::make_shared<Action>(onNo);
    Panel* question = scene.makeConfirmDialog(localized("send_again"), [answer, onYes] { *answer = onYes; });
    showPopup(scene, question, [answer] { (*answer)(); });
}

} // namespace

void showTestFinishedDialog(BaseSceneEx& scene)
{
    showLastNotice(scene, "new_maze_saved");
}

void showReplayFinishedDialog(BaseSceneEx& scene)
{
    showLastNotice(scene, "you_have_watched_rep");
}

void showUnplayableNotice(BaseSceneEx& scene)
{
    showLastNotice(scene, "maze_is_unplayable");
    BaseScene::playSound(Sound::Alert);
}

void requestUntilAccepted(BaseSceneEx& scene, const std::function<libp::AsyncTaskBuilder()>& makeRequest,
                          const ResultHandler& onOkay, const Action& onGivenUp)
{
    // Copies the handlers, as the answer comes after this call has returned. makeRequest is called
    // anew for each attempt, so a request is not used twice.
    const Action retry = [=, &scene] { requestUntilAccepted(scene, makeRequest, onOkay, onGivenUp); };
    const auto handleResult = [=, &scene](ServerResult result) {
        if (isOkay(result)) {
            onOkay(result);
            return;
        }
        libp::log(result.errorinfo());
        showPopup(scene, scene.makeAlertDialog(BaseSceneEx::refusalText(result)),
                  [=, &scene] { askToRetry(scene, retry, onGivenUp); });
        BaseScene::playSound(Sound::Alert);
    };
    scene.invokeRemoteBind(makeRequest(), handleResult, /*modal=*/true);
}

/*
 * Gives up the current account and starts over at the startup scene. A guest is asked first; a yes
 * puts up the wait popup, deletes the account on the server and, only if that succeeds, runs the
 * chosen restart, which signs out, clears the local id and navigates. A refusal shows a fatal
 * message instead. A signed-in player who switches accounts skips both the question and the
 * deletion.
 */
#include "scenes/dialogs/GuestSignIn.h"

#include "game/rules/OutfitData.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"

namespace {

using Restart = void (*)(BaseSceneEx&);

/// Signs out and forgets the account, under a second wait popup that stays, too, until the scene goes. The
/// caller saves the settings.
AppConf& forgetAccount(BaseSceneEx& scene)
{
    scene.pushPendingDialog();
    VolatileData::instance()->gamecenter(false);
    Plugin::instance()->initGooglePlay(false);
    AppConf& settings = *AppConf::instance();
    settings.load();
    settings.localid(0);
    return settings;
}

void restartToSignIn(BaseSceneEx& scene)
{
    // Saved before the wait of 1000 ms, so the account is already forgotten if the application
    // ends during it.
    forgetAccount(scene).save();
    after(&scene, 1000, [&scene] { scene.navigate(Route::Startup); });
}

void restartToSignInAtOnce(BaseSceneEx& scene)
{
    forgetAccount(scene).save();
    scene.navigate(Route::Startup);
}

void restartAsNewPlayer(BaseSceneEx& scene)
{
    // The further changes go to the same settings object, so a single save after them stores the
    // cleared id, the outfit and the first run together.
    AppConf& settings = forgetAccount(scene);
    settings.outfit(Outfit::Starter);
    settings.runfirst(false);
    settings.save();
    // This state lives in the session and not in the settings, so saving does not cover it.
    VolatileData::instance()->resetSignIn();
    scene.navigate(Route::Startup);
}

void sendDeletion(BaseSceneEx& scene, Restart restart)
{
    const auto finish = [&scene, restart](ServerResult result) {
        if (isOkay(result))
            restart(scene);
        else
            scene.showFatalRefusal("initLocalUser() #0", result);
    };
    // Read when the request is sent, which may be seconds after the yes, so it names the account
    // of that moment.
    const long long guest = VolatileData::instance()->localuser().idx_user();
    scene.invokeRemoteBind(RemoteBind::instance()->deleteid(guest), finish, /*modal=*/true);
}

void deleteAccount(BaseSceneEx& scene, Restart restart, long long delay)
{
    // This popup stays until the scene goes, so that nothing can be done with an account that is gone.
    scene.pushPendingDialog();
    // A delay of 5000 sends the request five seconds after the yes. With 0 it goes out within the
    // click itself.
    if (delay > 0)
        after(&scene, delay, [&scene, restart] { sendDeletion(scene, restart); });
    else
        sendDeletion(scene, restart);
}

void askToDeleteAccount(BaseSceneEx& scene, const char* questionKey, Restart restart, long long delay = 0)
{
    scene.pushConfirmDialog(localized(questionKey),
                            [&scene, restart, delay] { deleteAccount(scene, restart, delay); }, 30, {0, 50});
}

} // namespace

bool isGuest()
{
    return AppConf::instance()->loginid().empty();
}

void askGuestToSignIn(BaseSceneEx& scene)
{
    askToDeleteAccount(scene, "sign_guest", restartToSignIn);
}

void askGuestToSignInAfterAPause(BaseSceneEx& scene)
{
    askToDeleteAccount(scene, "sign_guest", restartToSignIn, 5000);
}

void askGuestToSignInAtOnce(BaseSceneEx& scene)
{
    askToDeleteAccount(scene, "sign_guest", restartToSignInAtOnce);
}

void askToSwitchAccount(BaseSceneEx& scene)
{
    if (isGuest())
        askToDeleteAccount(scene, "sign_login", restartAsNewPlayer);
    else
        restartAsNewPlayer(scene);
}

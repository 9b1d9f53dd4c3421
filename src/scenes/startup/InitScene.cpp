/*
 * Sets up the startup scene and drives it frame by frame. On a first start, init prepares files,
 * settings, shell and server access, and update then advances the loading until the session says
 * that the resources are loaded. On a restart they still are, so init goes straight to the
 * interface and the sign-in.
 */
#include "scenes/startup/InitScene.h"

#include "game/rules/AppConst.h"
#include "scenes/startup/StartupFiles.h"
#include "services/files/IoHandle.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/shell/plugin_handler.h"
#include "ui/Helper.h"
#include "ui/fonts/FontId.h"

namespace {

std::string textFileOf(const std::string& language)
{
    return libp::make_str("locale_%0.ns", language);
}

void loadSettings()
{
    AppConf* settings = AppConf::instance();
    settings->load();
    // Saved at once, so the cleared flag holds even if the startup is broken off later.
    settings->runfirst(false);
    settings->save();
}

void connectShell()
{
    Plugin::instance()->init([](int code, const libp::Dynamic& payload) {
        // The current scene is looked up anew for each message, since the shell goes on sending
        // after this scene has been left.
        plugin_handler(code, payload, BaseScene::getCurrentScene<IPluginReceivable>());
    });
    Plugin::instance()->trackingReportEvent("APP", "LAUNCH");
}

} // namespace

InitScene* InitScene::create()
{
    return engine::create<InitScene>();
}

bool InitScene::init()
{
    if (!BaseSceneEx::init())
        return false;
    loading_left = loading_total = StartupFiles::stepCount();
    // Read before loading begins, because onLoadingFinished sets the session's flag on both paths.
    // The copy still tells openFirstScene which one was taken.
    reloading = VolatileData::instance()->resource_loaded();
    if (reloading)
        initReload();
    else
        initEnvironment();
    return true;
}

// The order matters: the resource path comes before the files, and the settings before the locale,
// whose language they name.
void InitScene::initEnvironment()
{
    initTimer();
    IoHandle::instance()->setResourcePath(AppConst::ResourcePathList());
    // This font is the system's, and is registered before the locale files: without it the overlay that
    // names a missing file could draw no text.
    Helper::loadFont(FontId::Body);
    for (const std::string& file : StartupFiles::textFiles())
        tryLoad(file, [&] { ResourceBank::instance()->load(file); });
    loadSettings();
    connectShell();
    const std::string language = AppConf::instance()->locale();
    tryLoad(textFileOf(language), [&] { TextData::instance()->load(language); });
    RemoteBind::instance()->init();
}

void InitScene::initReload()
{
    VolatileData* session = VolatileData::instance();
    session->resetSignIn();
    session->localuser_loaded(false);
    initInterface();
    onLoadingFinished();
}

void InitScene::update(float seconds)
{
    BaseSceneEx::update(seconds);
    // An error on screen halts the loading for good, and a restart never enters it.
    if (!VolatileData::instance()->resource_loaded() && !isErrorShown())
        advanceLoading();
}

bool InitScene::onEscaped()
{
    if (BaseSceneEx::onEscaped() || new_version_required)
        return true;
    // Escape on the sign-in alert counts as choosing to play as a guest. Just closing it would not
    // settle the sign-in, and the first scene waits for login_finished.
    if (getDialogStack() == 0)
        pushQuitDialog(NodeBuilder::createConfirmPopup(localized("are_you_sure_to_quit_game")));
    else if (signInAlert)
        continueAsGuest();
    else
        popDialog();
    return true;
}

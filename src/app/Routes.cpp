/*
 * Makes the scene for each route and forwards reminder checks, so callers need neither the
 * concrete scene classes nor GameApplication.
 */
#include "scenes/base/Routes.h"

#include "app/GameApplication.h"
#include "scenes/editor/EditScene.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/PreviewScene.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/startup/InitScene.h"

BaseSceneEx* Routes::createStartup()
{
    return InitScene::create();
}

BaseSceneEx* Routes::createLobby()
{
    return LobbyScene::create();
}

BaseSceneEx* Routes::createLevel()
{
    return LevelScene::create();
}

BaseSceneEx* Routes::createPreview()
{
    return PreviewScene::create();
}

BaseSceneEx* Routes::createPlay()
{
    return PlayScene::create();
}

BaseSceneEx* Routes::createEditor()
{
    return EditScene::create();
}

// Does nothing while there is no GameApplication, so scenes can also run under another kind of
// application.
void Routes::pushCheck()
{
    if (GameApplication* application = GameApplication::instance())
        application->pushCheck();
}

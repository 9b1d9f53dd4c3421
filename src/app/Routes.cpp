#include "scenes/editor/EditScene.h"
#include "scenes/base/Routes.h"

#include "app/GameApplication.h"
#include "foundation/error.h"
#include "foundation/text/make_str.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/PreviewScene.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/startup/InitScene.h"

namespace {

[[noreturn]] void failAsMissing(libp::constant_string<char> scene)
{
    throw libp::error(libp::make_str("Routes::open() this build has no %0.", scene));
}

} // namespace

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

void Routes::pushCheck()
{
    if (GameApplication* application = GameApplication::instance())
        application->pushCheck();
}

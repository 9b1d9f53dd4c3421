#include "game/edit/CleanedMap.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/editor/EditScene.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

void EditScene::initTestPlay(engine::Node& layer)
{
    addSceneButton(*this, EditId::TestButton, layer, createCornerButton("icon_action_ok.png"),
                   docked(Dock::Right | Dock::Bottom), [this] {
                       playSound(Sound::Click);
                       startTestPlay();
                   });
}

void EditScene::initBack(engine::Node& layer)
{
    addSceneButton(*this, EditId::BackButton, layer, createBackButton(), docked(Dock::Left | Dock::Bottom),
                   [this] {
                       playSound(Sound::Click);
                       navigateToLobby();
                   });
}

void EditScene::startTestPlay()
{
    if (!checkSupply(0))
        return;
    if (const MazeValidity validity = edit_board.checkValidity(); validity != MazeValidity::Valid) {
        pushAlertDialog(libp::make_str("Failed to validate: %0", static_cast<int>(validity)));
        return;
    }

    VolatileData* session = VolatileData::instance();
    libp::shared_buf maze;
    edit_board.build(maze);
    session->localmap_test(maze);

    const auto payload = getNavigatePayload();
    payload->clear();
    payload->map(maze);
    payload->monster_info(session->localuser().monster_info().get_rawdata());
    payload->playmode(PlayMode::Test);
    AppConf::instance()->mapclear(0);
    after(this, 0, [this] { navigate(Route::Play); });
}

/// The edits are dropped, but the stored maze must lose the monsters that have been sold.
void EditScene::navigateToLobby()
{
    VolatileData* session = VolatileData::instance();
    const auto cleaned = session->localmap_changed() ? cleanStoredMap(session->localuser()) : std::nullopt;
    if (cleaned)
        saveAndLeave(cleaned->text, "EditScene::navigateToLobby()");
    else
        navigate(Route::Lobby);
}

void EditScene::saveAndLeave(const libp::shared_buf& maze, const std::string& operation)
{
    // The maze is taken as stored only once the server has accepted it, and a refusal is shown: taking it at
    // once would report a failed save as success and leave the game holding a maze that the server does not.
    const auto answered = [this, maze, operation](ServerResult result) {
        if (isOkay(result)) {
            VolatileData::instance()->localmap(maze);
            navigate(Route::Lobby);
        } else if (result.code() == RemoteBindResultCode::ServerInternalIssue) {
            showErrorMessage(
                libp::make_str("%0 server internal issue.\n  %1", operation, result.errorinfo()));
        } else {
            logRefusal(result);
            alertAndLeave(refusalText(result));
        }
    };
    invokeRemoteBind(RemoteBind::instance()->upload(RemoteBindUploadCategory::Map, maze), answered,
                     /*modal=*/true);
}

void EditScene::alertAndLeave(const std::string& text)
{
    pushAlertDialog(text);
    whenNoDialog([this] { navigate(Route::Lobby); });
}

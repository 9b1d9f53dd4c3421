/*
 * Shows the attacks on the player's maze and acts on the buttons of each row. Control runs through
 * download callbacks: the list fills the dialog and binds its rows, then a click either fetches a
 * replay and opens the play scene, or starts a revenge. The replay itself travels in the session
 * data, while the payload says how to play it. The callbacks hold the scene by reference, so it
 * must outlive them.
 */
#include "scenes/dialogs/DefenceLog.h"

#include "builders/dialogs/DefenceDialog.h"
#include "foundation/log.h"
#include "game/map/MapData.h"
#include "records/DefenceUserDataBaseRef.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/GuestSignIn.h"
#include "services/remote/RemoteBind.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "ui/widgets/Controls.h"

#include <optional>

using namespace defence_dialog;

namespace {

constexpr int ReplaySpeed = 2;

/// The attacker's client wrote the text, so it may be anything.
std::optional<ReplayData> parseReplay(const libp::Dynamic& download)
{
    try {
        ReplayData replay;
        replay.deserialize(download.cast<libp::shared_buf>().make_str().c_str());
        // The board is parsed only to see that it can be, so that a bad map ends here as an empty
        // result and the player stays in the present scene.
        MapData::create()->parse(replay.map.make_str().c_str());
        return replay;
    } catch (const std::exception& failure) {
        libp::log("The replay cannot be shown: %0", std::string(failure.what()));
        return std::nullopt;
    }
}

void playReplay(BaseSceneEx& scene, ReplayData replay)
{
    NavigatePayload& payload = *BaseScene::getNavigatePayload();
    // Keys keep their values until written again, so without this a `life` or an `outfit` from an
    // earlier play would reach the replay.
    payload.clear();
    payload.lastscene(LastSceneType::Lobby);
    payload.playmode(PlayMode::Replay);
    payload.replay_factor(ReplaySpeed);
    payload.monster_info(replay.monster_info);
    payload.monster_upgrade(replay.monster_upgrade);
    // The move comes after the two monster records have been read from the same replay.
    VolatileData::instance()->replay().set(std::move(replay));
    Plugin::instance()->checkPlay();
    scene.navigate(Route::Play);
}

void watchReplay(BaseSceneEx& scene, long long replayId)
{
    const auto downloaded = [&scene](ServerResult result) {
        if (auto replay = parseReplay(result.ret()))
            playReplay(scene, std::move(*replay));
    };
    scene.requestQuietly(
        RemoteBind::instance()->download(RemoteBindDownloadCategory::DefenceReplay, replayId), downloaded);
}

void takeRevenge(BaseSceneEx& scene, long long attacker, long long replayId)
{
    if (isGuest())
        askGuestToSignIn(scene);
    else
        scene.beginInvadeTransaction(attacker, replayId, /*revenge=*/true);
}

void bindDefenceLog(BaseSceneEx& scene, const Panel& dialog, const libp::DynamicList& attacks)
{
    for (int row = 0; row < attacks.size(); ++row) {
        // The dialog may hold fewer rows than there are attacks. A missing replay button stands
        // for the whole row, so the revenge button is not looked for either.
        const bool isLeftOut = dialog.getMarkedNode(FirstReplayButton + row) == nullptr;
        if (isLeftOut)
            continue;
        // Rows run through the list backwards: of five attacks, row 0 is entry 4 and row 4 is
        // entry 0. The dialog has to be filled in the same order, or a button would act on another
        // attack.
        const DefenceUserDataBaseRef<true> attack(
            attacks.get<libp::DynamicMap<std::string>>(attacks.size() - 1 - row));
        const long long attacker = attack.idx_user();
        const long long replayId = attack.idx_replay();
        // The handlers copy the two ids, since the record belongs to a server result that is good
        // only during its callback.
        onClick(dialog, FirstRevengeButton + row,
                [&scene, attacker, replayId] { takeRevenge(scene, attacker, replayId); });
        onClick(dialog, FirstReplayButton + row, [&scene, replayId] { watchReplay(scene, replayId); });
    }
}

void showAttacks(BaseSceneEx& scene, const libp::DynamicList& attacks)
{
    Panel* dialog = NodeBuilder::createDefenceDialog();
    sendCommand(*dialog, Fill, attacks);
    bindDefenceLog(scene, *dialog, attacks);
    scene.pushDialog(scene.closeOnClick(dialog));
}

} // namespace

void showDefenceLog(BaseSceneEx& scene, bool recentOnly)
{
    // Stays empty when the whole log is wanted.
    libp::Dynamic since;
    if (recentOnly) {
        VolatileData& session = *VolatileData::instance();
        if (session.defencelog_recent_shown())
            return;
        // Set before the request goes out, so a second call returns early even while the first
        // download is under way.
        session.defencelog_recent_shown(true);
        since = session.localuser().login_last();
    }

    const auto downloaded = [&scene, recentOnly](ServerResult result) {
        const auto& attacks = result.ret().cast<libp::DynamicList>();
        // A player who asked for the whole log gets the dialog even when it is empty.
        if (!recentOnly || !attacks.empty())
            showAttacks(scene, attacks);
    };
    scene.requestQuietly(RemoteBind::instance()->download(RemoteBindDownloadCategory::DefenceLog, since),
                         downloaded);
}

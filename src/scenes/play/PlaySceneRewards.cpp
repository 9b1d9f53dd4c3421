/*
 * Turns a won attempt into a claim on the server and shows the clear dialog once the claim has
 * been accepted. The mode picks the claim, which builds its record from the stars and the worn
 * outfit and hands `claim()` the handler that goes on from there. An invasion takes a further
 * step: the server's answer supplies the trophies, the roulette sector and the promotion, and the
 * replay is uploaded before the dialog unless the opponent is built in. Replays of abandoned
 * invasions are sent from here too.
 */
#include "game/rules/AppConst.h"
#include "records/BuiltInUsers.h"
#include "records/RemoteBindRewardPayloadBaseRef.h"
#include "records/remote/InvasionRewardBaseRef.h"
#include "scenes/play/PlayRecords.h"
#include "scenes/play/PlayScene.h"
#include "scenes/play/dialogs/ClearDialogs.h"
#include "scenes/play/dialogs/Notices.h"
#include "services/LaunchSettings.h"
#include "services/Services.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"

namespace {

using Claim = RemoteBindRewardPayloadBaseRef<false>;

/// The editor has a new maze to show once the first planet's last level has been cleared.
void noteFirstPlanetCleared(int planet, int level)
{
    // A level missing from the user's record counts as not cleared before, so repeating the last
    // level does not raise the flag again.
    const bool isFirstClear =
        !VolatileData::instance()->localuser().single_record().contains(levelKey(planet, level));
    // Planets and levels count from 0: with ten levels to a planet, the last one has index 9.
    if (planet == 0 && level == AppConst::LevelsPerPlanet - 1 && isFirstClear) {
        AppConf::instance()->first10(true);
        AppConf::instance()->save();
    }
}

void reportScores()
{
    const LaunchSettings& ids = services::launchSettings();
    const auto user = VolatileData::instance()->localuser();
    Plugin::instance()->registerLeaderboard(ids.trophyLeaderboard, user.trophy());
    Plugin::instance()->registerLeaderboard(ids.stolenGoldLeaderboard, user.gold_stolen_stack());
}

} // namespace

void PlayScene::beginClearTransaction(int stars, int gold)
{
    Plugin::instance()->checkPlay();
    switch (conf.mode) {
    case PlayMode::Single: claimLevel(stars, gold); break;
    case PlayMode::InvadeTutorial: claimTutorialInvasion(stars, gold); break;
    case PlayMode::Invade: claimInvasion(stars, gold); break;
    // Modes without a claim of their own pay nothing and lead back to the lobby.
    default: navigate(Route::Lobby); break;
    }
}

void PlayScene::claimLevel(int stars, int gold)
{
    noteFirstPlanetCleared(conf.category, conf.index);
    // Taken once, so that the claim and the dialog shown after it speak of the same outfit.
    const OutfitData outfit = conf.wornOutfit();
    claim(RemoteBindTakeCategory::SingleClear,
          Claim::create_single(conf.category, conf.index, stars, outfit.outfit, outfit.level),
          [=, this](ServerResult) { showSingleClearDialog(*this, stars, gold, outfit); });
}

void PlayScene::claimTutorialInvasion(int stars, int gold)
{
    const OutfitData outfit = conf.wornOutfit();
    // This invasion belongs to no planet or level, so `NoLevel` stands in both places of the
    // single-player record.
    claim(RemoteBindTakeCategory::TutorialClear,
          Claim::create_single(Claim::NoLevel, Claim::NoLevel, stars, outfit.outfit, outfit.level),
          [=, this](ServerResult) { showTutorialExClearDialog(*this, stars, gold); });
}

void PlayScene::claimInvasion(int stars, int gold)
{
    const auto onPaid = [=, this](ServerResult result) {
        const InvasionRewardBaseRef<true> answer(result.ret().cast<libp::DynamicList>());
        // Stars and gold come from the play itself; trophies, sector and promotion are known only
        // from the answer, so this cannot be settled before the claim is accepted.
        settleInvasion({.stars = stars, .gold = gold, .trophies = answer.trophy_changed()},
                       answer.roulette_sector(), answer.promoted());
    };
    const OutfitData outfit = conf.wornOutfit();
    claim(RemoteBindTakeCategory::InvadeClear,
          Claim::create_invade(getNavigatePayload()->idx_user(), stars, outfit.outfit, outfit.level), onPaid);
}

void PlayScene::settleInvasion(const InvasionResult& result, int rouletteSector, bool promoted)
{
    // The lobby hears of a promotion together with the clear dialog, once the replay is settled.
    const auto showResult = [=, this] {
        showInvadeClearDialog(*this, result, rouletteSector, conf.wornOutfit());
        if (promoted)
            getNavigatePayload()->promoted(true);
    };
    // The replay of an invasion against a built-in user is not uploaded, so its dialog can come at
    // once. Otherwise `showResult` waits until the upload has been settled.
    if (isBuiltInUser(getNavigatePayload()->idx_user()))
        showResult();
    else
        uploadInvadeReplay(result, showResult);
    // Called on both branches, and not from the upload's handler, so the scores do not depend on
    // how the upload ends.
    reportScores();
}

void PlayScene::claim(RemoteBindTakeCategory category, const libp::DynamicMap<std::string>& record,
                      const ResultHandler& onPaid)
{
    const Route wayOut = conf.mode == PlayMode::Single ? Route::Level : Route::Lobby;
    // The call to `take()` sits in a function so that each new try sends a request of its own with
    // the same record. If the player stops trying, `wayOut` leaves without `onPaid`, and so
    // without a clear dialog.
    requestUntilAccepted(
        *this, [category, record] { return RemoteBind::instance()->take(category, record); }, onPaid,
        [this, wayOut] { navigate(wayOut); });
}

void PlayScene::uploadAbandonedInvasion(const Action& then)
{
    // The result is empty because the invasion was not finished. The answer's content is not
    // looked at: `then` only needs to know that it came.
    request(
        RemoteBind::instance()->upload(RemoteBindUploadCategory::InvadeReplay, makeReplayUpload(conf, {})),
        [then](ServerResult) { then(); });
}

void PlayScene::uploadInvadeReplay(const InvasionResult& result, const Action& then)
{
    const auto upload = [this, result] {
        return RemoteBind::instance()->upload(RemoteBindUploadCategory::InvadeReplay,
                                              makeReplayUpload(conf, result));
    };
    // `then` serves both as the handler of success and as the way out, so a refused replay cannot
    // keep the player from the clear dialog or from leaving.
    requestUntilAccepted(
        *this, upload, [then](ServerResult) { then(); }, then);
}

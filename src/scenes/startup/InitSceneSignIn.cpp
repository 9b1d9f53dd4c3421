#include "engine/files/Files.h"
#include "foundation/log.h"
#include "foundation/time/Clock.h"
#include "game/rules/AppConst.h"
#include "scenes/startup/InitScene.h"
#include "services/Services.h"
#include "services/files/TextData.h"
#include "services/remote/RemoteBind.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/Plugin.h"
#include "services/tasks/FrameTasks.h"
#include "ui/widgets/Controls.h"

namespace {

constexpr long long NoLocalId = 0;
constexpr long long GuestLogin = 0;
constexpr long long GameServiceLogin = 1;
constexpr int AlertTextSize = 35;

AppConf& settings()
{
    return *AppConf::instance();
}

VolatileData& session()
{
    return *VolatileData::instance();
}

std::string localIdText()
{
    return std::to_string(settings().localid_safe());
}

} // namespace

void InitScene::initLocalUser()
{
    // Left armed, the last attempt's waits would shake hands again for a player id that comes late, and the
    // login kind of one of the two sign-ins is then refused (LoginBlocked), which ends the start-up.
    resetSignInWaits();
    session().localmap({});
    if (!login_mode_chosen)
        chooseLoginMode();

    // One save for both: a file with only the first cleared would read as a guest's, with another's index.
    settings().loginid("");
    // A damaged file may have lost the kind of sign-in and kept the id: it is a guest's, should the game
    // services not answer.
    if (use_game_service && !settings().signInUnknown())
        settings().localid(NoLocalId);
    settings().save();

    if (use_game_service)
        awaitGameService();
    else
        signInAsGuest();
}

void InitScene::chooseLoginMode()
{
    use_game_service = settings().localid_safe() == NoLocalId || !settings().loginid_safe().empty() ||
                       settings().signInUnknown();
    login_mode_chosen = true;
    session().native_id("").native_id_loaded(false);
    if (use_game_service)
        Plugin::instance()->initGooglePlay(true);
}

void InitScene::resetSignInWaits()
{
    if (signInWaits)
        signInWaits->removeFromParent();
    signInWaits = addChild(Node::create());
}

/// The waits outlive their time-outs: an answer that comes while the alert is up still counts.
void InitScene::awaitGameService()
{
    when(
        signInWaits, [] { return session().gamecenter(); },
        [this] {
            Plugin::instance()->getPlayerId();
            when(
                signInWaits, [] { return session().native_id_loaded(); }, [this] { onPlayerIdKnown(); });
            after(signInWaits, PlayerIdPatienceMs, [this] { showSignInAlert(); });
        });
    after(signInWaits, SignInPatienceMs, [this] { showSignInAlert(); });
}

void InitScene::onPlayerIdKnown()
{
    resetSignInWaits();
    // Left up, the alert's OK would forget the signed-in player's link and shake hands again as a guest with
    // that player's index, which the server refuses.
    closeDialog(std::exchange(signInAlert, nullptr));
    use_game_service = !session().native_id().empty();
    if (use_game_service)
        sendHandshake();
    else
        signInAsGuest(/*logIdRequest=*/true);
}

void InitScene::showSignInAlert()
{
    // One alert: the guest's sign-in that its OK starts would leave a second one behind.
    if (signInAlert || session().native_id_loaded())
        return;
    signInAlert = NodeBuilder::createAlertPopup(localized("sign_google"), AlertTextSize, {-10, 35});
    onClick(*signInAlert, DialogId::Close, [this] { continueAsGuest(); });
    pushDialog(signInAlert);
    playSound(Sound::Alert);
}

void InitScene::continueAsGuest()
{
    // A touch that was down when a late answer closed the alert still ends as a click.
    if (!signInAlert)
        return;
    closeDialog(std::exchange(signInAlert, nullptr));
    use_game_service = false;
    initLocalUser();
}

void InitScene::signInAsGuest(bool logIdRequest)
{
    when(
        signInWaits, [] { return settings().localid_safe() != NoLocalId; },
        [this] {
            session().native_id(localIdText()).native_id_loaded(true);
            sendHandshake();
        });
    if (settings().localid_safe() != NoLocalId)
        return;
    if (settings().credentialLost()) {
        showLostGuest();
        return;
    }
    if (logIdRequest)
        libp::log("makeid");
    requestOrFail("initLocalUser() #0", RemoteBind::instance()->makeid(), [](ServerResult result) {
        settings().localid(result.ret().cast<long long>());
        settings().save();
        // The id is a guest's only credential, so it stays out of the log.
        libp::log("localid from server");
    });
}

void InitScene::showLostGuest()
{
    libp::log("the guest's account cannot be read from the damaged settings, so no new guest is made");
    showErrorMessage(
        localized("guest_lost", engine::Files::instance().getWritablePath() + AppConf::FileName));
}

void InitScene::sendHandshake()
{
    const auto answered = [this](ServerResult result) {
        if (isOkay(result))
            onSignedIn();
        else if (result.code() == RemoteBindResultCode::VersionIsNotCompatible)
            showNewVersionAlert();
        else
            showFatalRefusal("initLocalUser() #1", result);
    };
    invokeRemoteBind(
        RemoteBind::instance()->handshake(session().native_id(), AppConst::TextPlatformId(), ProtocolVersion),
        answered, /*modal=*/false);
}

void InitScene::showNewVersionAlert()
{
    new_version_required = true;
    Panel* alert = NodeBuilder::createAlertPopup(localized("app_new_version"), AlertTextSize, {0, 35});
    onClick(*alert, DialogId::Close,
            [] { Plugin::instance()->launchAppStore(services::launchSettings().storeId); });
    pushDialog(alert);
    playSound(Sound::Alert);
}

void InitScene::onSignedIn()
{
    if (use_game_service) {
        settings().localid(session().localuser().idx_user());
        settings().loginid(localIdText());
    }
    settings().google(use_game_service);
    settings().save();
    session().heartbeat_last(libp::now() + HeartbeatPeriodMs);

    initLocalMap();
    requestOrFail("initLocalUser() #3",
                  RemoteBind::instance()->upload(RemoteBindUploadCategory::LoginKind,
                                                 use_game_service ? GameServiceLogin : GuestLogin));
    login_finished = false;
    settleNickname();
}

void InitScene::settleNickname()
{
    if (!session().localuser().nickname().empty()) {
        finishSignIn();
        return;
    }
    libp::log("requesting nickname...");
    if (!use_game_service) {
        uploadGuestNickname();
        return;
    }
    Plugin::instance()->getNickName();
    when(
        signInWaits, [] { return session().nickname_loaded(); },
        [this] {
            const std::string nickname = session().nickname();
            // The game services may name nobody; such a player is named as a guest is.
            if (nickname.empty()) {
                uploadGuestNickname();
                return;
            }
            libp::log("nickname: %0", nickname);
            uploadNickname(nickname, [this] { finishSignIn(); });
        });
}

void InitScene::uploadGuestNickname()
{
    uploadNickname(localIdText(), [this] {
        libp::log("update Nick");
        finishSignIn();
    });
}

void InitScene::uploadNickname(const std::string& nickname, const Action& then)
{
    requestOrFail("initLocalUser() #2",
                  RemoteBind::instance()->upload(RemoteBindUploadCategory::Nickname, nickname),
                  [then](ServerResult) { then(); });
}

void InitScene::finishSignIn()
{
    session().nickname_loaded(true);
    login_finished = true;
    finishLoadingStep();
}

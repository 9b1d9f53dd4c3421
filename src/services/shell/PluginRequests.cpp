/*
 * Turns the game's requests into signals. A method picks a code, packs its arguments into a map
 * under the shared keys and hands both to `sendSignal`, which encodes them and calls the shell.
 * Results do not come back here: they arrive later through `notify` and the registered handler.
 */
#include "services/files/TextData.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellPayload.h"
#include "services/shell/ShellSignals.h"
#include "services/shell/videoMusic.h"

using namespace shell;

void Plugin::test()
{
    sendSignal(code::Test);
}

void Plugin::initGooglePlay(bool signIn)
{
    // The presence of a Value tells this request from that of `initGameCenter`, which has the same
    // code.
    sendSignal(code::GameServices,
               makePayload({{key::Value, signIn ? game_services::SignIn : game_services::SignOut}}));
}

void Plugin::initGameCenter()
{
    sendSignal(code::GameServices);
}

void Plugin::showGameCenterError()
{
    sendSignal(code::GameServicesError, makePayload({{key::Value, "Can't initialize game service."}}));
}

void Plugin::getPlayerId()
{
    sendSignal(code::PlayerId);
}

void Plugin::getNickName()
{
    sendSignal(code::Nickname);
}

void Plugin::showLeaderboard()
{
    // Without a Key the request names no particular leaderboard; the overload below adds one.
    sendSignal(code::Leaderboard, makePayload({{key::Action, action::Show}}));
}

void Plugin::showLeaderboard(const std::string& id)
{
    sendSignal(code::Leaderboard, makePayload({{key::Action, action::Show}, {key::Key, id}}));
}

void Plugin::registerLeaderboard(const std::string& id, long long score)
{
    // The signal's description fixes this Value as a `long long`, so the parameter's type is part
    // of the agreement with the shell.
    sendSignal(code::Leaderboard,
               makePayload({{key::Action, action::Register}, {key::Key, id}, {key::Value, score}}));
}

void Plugin::showAchievement()
{
    sendSignal(code::Achievement, makePayload({{key::Action, action::Show}}));
}

void Plugin::registerAchievement(const std::string& id)
{
    sendSignal(code::Achievement, makePayload({{key::Action, action::Register}, {key::Key, id}}));
}

void Plugin::iapPurchase(const std::string& product)
{
    // The answer carries a Key too, which the handler passes to the scene along with the result.
    sendSignal(code::Purchase, makePayload({{key::Key, product}}));
}

void Plugin::iapRestore()
{
    sendSignal(code::Restore);
}

void Plugin::finalizeExchangeCurrency(int amount)
{
    // Has a code of its own, 2151, because the exchange itself (2150) comes from the shell
    // unasked.
    sendSignal(code::ExchangeFinished, makePayload({{key::Value, amount}}));
}

void Plugin::showAdvertisement(int placement)
{
    // The Category tells both kinds of advertisement apart under one code. The handler ignores the
    // answer to this kind, so the music is left alone here.
    sendSignal(code::Advertisement,
               makePayload({{key::Category, category::Interstitial}, {key::Key, placement}}));
}

void Plugin::showAdvertisementVideo(int placement)
{
    // Muted first, so that the music is already silent when the shell is called. The handler
    // restores it when the rewarded video's answer comes, watched or not.
    muteMusicForVideo();
    sendSignal(code::Advertisement,
               makePayload({{key::Category, category::RewardedVideo}, {key::Key, placement}}));
}

void Plugin::launchWebPage(const std::string& address)
{
    sendSignal(code::WebPage, makePayload({{key::Uri, address}}));
}

void Plugin::launchAppStore(const std::string& storeId)
{
    sendSignal(code::AppStore, makePayload({{key::Package, storeId}}));
}

void Plugin::launchMailClient(const std::string& address)
{
    sendSignal(code::Mail, makePayload({{key::Value, address}}));
}

void Plugin::showQuitDialog()
{
    // The shell gets the question already localized. It answers only if the player wants to quit,
    // and the handler then ends the director.
    sendSignal(code::Quit, makePayload({{key::Value, localized("are_you_sure_to_quit_game")}}));
}

void Plugin::scheduleLocalNoti(const std::string& text, long long delay)
{
    // Schedule and Register are both 1; the signal's code decides which of them is meant. Each
    // call adds one notification to the batch.
    sendSignal(code::Notification,
               makePayload({{key::Action, action::Schedule}, {key::Value, text}, {key::Time, delay}}));
}

void Plugin::scheduleLocalNotiFinish()
{
    sendSignal(code::Notification, makePayload({{key::Action, action::ScheduleFinished}}));
}

void Plugin::unscheduleLocalNoti()
{
    // There is no key for a single notification: the request cancels them all.
    sendSignal(code::Notification, makePayload({{key::Action, action::CancelAll}}));
}

void Plugin::trackingReportEvent(const std::string& category, const std::string& action,
                                 const std::string& label)
{
    sendSignal(code::TrackingEvent,
               makePayload({{key::Category, category}, {key::Action, action}, {key::Label, label}}));
}

void Plugin::trackingReportEvent(const std::string& category, const std::string& action)
{
    // The Label is left out altogether, not sent as an empty string.
    sendSignal(code::TrackingEvent, makePayload({{key::Category, category}, {key::Action, action}}));
}

void Plugin::playSingle(const std::string& level)
{
    sendSignal(code::PlaySingle, makePayload({{key::Value, level}}));
}

void Plugin::playInvade()
{
    // Sends a map without keys, unlike the requests that pass no payload and so send no value.
    sendSignal(code::PlayInvade, makePayload({}));
}

void Plugin::buyPlanet(int planet)
{
    sendSignal(code::PlanetBought, makePayload({{key::Value, planet}}));
}

void Plugin::checkPlay()
{
    sendSignal(code::PlayLeft);
}

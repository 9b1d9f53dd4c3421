/*
 * Answers on the desktop what the game asks of a phone's services. A request comes in as a signal
 * number with encoded bytes, is decoded into a payload and goes by its number to a handler. That
 * handler replies at once, shows a dialog that replies when it closes, or hands an address to the
 * desktop. Replies leave through the same plugin object that delivered the request. Scores and
 * achievements get no reply: they go into the honours, which are saved after each addition.
 */
#include "desktop/DesktopShell.h"

#include "desktop/overlays/Overlay.h"
#include "desktop/overlays/ShellDialogs.h"
#include "engine/actions/Actions.h"
#include "foundation/log.h"
#include "services/shell/Plugin.h"
#include "services/shell/ShellSignals.h"

using namespace shell;

namespace desktop {
namespace {

void answer(int signal, std::initializer_list<Field> fields)
{
    // The encoded string is a temporary, so the pointer is good only for the length of this call.
    Plugin::instance()->notify(signal, encode(makePayload(fields)).c_str());
}

void offerPurchase(const std::string& product)
{
    // The product is captured by value because the dialog closes long after this function has
    // returned.
    Overlay::show(createPurchaseDialog(), [product](bool confirmed) {
        answer(code::Purchase,
               {{key::Return, confirmed ? result::Purchased : result::Cancelled}, {key::Key, product}});
    });
}

void playVideo(int placement)
{
    Overlay& video = Overlay::show(createVideoDialog(), [placement](bool watched) {
        answer(code::Advertisement, {{key::Return, watched ? result::VideoWatched : result::Cancelled},
                                     {key::Category, category::RewardedVideo},
                                     {key::Key, placement}});
    });
    // When the time is up the video counts as watched. If the player closes it earlier, that call
    // has already used up the outcome, and the reply is `Cancelled`.
    video.run(sequence(engine::delay(VideoSeconds), engine::call([&video] { video.close(true); })));
}

void askToQuit(const std::string& question)
{
    Overlay::show(createQuitDialog(question), [](bool confirmed) {
        // Only a confirmed quit is reported; declining just closes the dialog.
        if (confirmed)
            Plugin::instance()->notify(code::Quit, encode({}).c_str());
    });
}

} // namespace

DesktopShell::DesktopShell(ShellSettings shellSettings) : settings(std::move(shellSettings))
{
    // The plugin now holds a pointer to this object, so the shell must stay where it is and take
    // the callback back in its destructor.
    Plugin::instance()->setShell([this](int signal, const std::string& bytes) { receive(signal, bytes); });
}

DesktopShell::~DesktopShell()
{
    Plugin::instance()->setShell(nullptr);
}

void DesktopShell::receive(int signal, const std::string& bytes)
{
    const libp::Dynamic payload = decode(bytes);
    // Bytes that don't decode to a payload count as an empty one, so signals that need no fields,
    // such as `Test`, are still answered.
    if (!serve(signal, payload.cast_check<Payload>() ? payload.cast<Payload>() : Payload()))
        libp::log("shell: noted signal %0: %1", signal, bytes);
}

bool DesktopShell::serve(int signal, const Payload& request)
{
    const auto text = [&request](const char* name) { return request.get<std::string>(name); };
    switch (signal) {
    case code::Test: answer(signal, {{key::Return, 0}}); break;
    case code::GameServices: serveGameServices(request); break;
    case code::PlayerId: answer(signal, {{key::Return, settings.guest ? "" : settings.playerId}}); break;
    case code::Nickname: answer(signal, {{key::Return, settings.nickname}}); break;
    case code::Leaderboard: serveLeaderboard(request); break;
    case code::Achievement: serveAchievement(request); break;
    case code::Purchase: offerPurchase(text(key::Key)); break;
    // All that is sold is used up at once, so there is never anything to restore.
    case code::Restore: answer(signal, {{key::Return, result::Purchased}, {key::Count, 0}}); break;
    case code::Advertisement:
        // Other kinds of advertisement get no reply and end up in the log.
        if (request.get<int>(key::Category) != category::RewardedVideo)
            return false;
        playVideo(request.get<int>(key::Key));
        break;
    case code::WebPage: followLink(text(key::Uri)); break;
    case code::AppStore: followLink(settings.storePage); break;
    case code::Mail: followLink(text(key::Value), "mailto:"); break;
    case code::Quit: askToQuit(text(key::Value)); break;
    default: return false;
    }
    return true;
}

void DesktopShell::serveGameServices(const Payload& request)
{
    // A request without a value counts as signing in. The presence of the key is tested first, so
    // that a missing one is never read.
    const bool signsOut =
        request.contains(key::Value) && request.get<int>(key::Value) == game_services::SignOut;
    // For a guest, `PlayerId` is answered with an empty id until this line runs, and with the real
    // one afterwards.
    if (signsOut)
        settings.guest = false;
    answer(code::GameServices, {{key::Action, signsOut ? action::SignedOut : action::SignedIn}});
}

void DesktopShell::serveLeaderboard(const Payload& request)
{
    if (request.get<int>(key::Action) == action::Show) {
        Overlay::show(createLeaderboardDialog(honours));
        return;
    }
    honours.addScore(request.get<std::string>(key::Key), request.get<long long>(key::Value));
    honours.save();
}

void DesktopShell::serveAchievement(const Payload& request)
{
    if (request.get<int>(key::Action) == action::Show) {
        Overlay::show(createAchievementsDialog(honours));
        return;
    }
    honours.addAchievement(request.get<std::string>(key::Key));
    honours.save();
}

void DesktopShell::followLink(const std::string& address, const std::string& scheme) const
{
    // The bare address is tested, before the scheme goes in front: an empty mail address would
    // otherwise become "mailto:" and no longer look empty.
    if (address.empty())
        Overlay::show(createNoLinkNotice());
    else if (!settings.open(scheme + address))
        Overlay::show(createAddressNotice(address));
}

} // namespace desktop

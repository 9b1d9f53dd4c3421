#pragma once

#include "foundation/values/Dynamic.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

/// The game's end of the bridge to its shell, be that the Java app or the desktop program. A shell plugs into
/// two calls: it takes signals through `setShell` and gives them through `notify`. ShellSignals.h names them.
class Plugin {
public:
    using Shell = std::function<void(int code, const std::string& payload)>;
    using Handler = std::function<void(int code, const libp::Dynamic& payload)>;

    static Plugin* instance();

    /// Forgets the shell, the handler and the signals that wait.
    void reset();

    // For the shell, on any thread

    /// The shell is called on the engine's thread, and may `notify` from inside the call. While there is
    /// none, requests are logged and lost.
    void setShell(Shell newShell);
    /// The handler gets the signal on the engine's thread with the next frame, in order of arrival, and never
    /// on the caller's: it writes the session and the running scene, which the engine's thread reads
    /// unlocked. A null payload is no value; a signal that is malformed, or lacks what the handler reads, is
    /// logged and dropped.
    void notify(int code, const char* payload);

    // For the game

    /// Registers the handler and gives it the signals that have waited for one.
    void init(const Handler& newHandler);
    void handlePendingEvents();

    void sendSignal(int code, const libp::Dynamic& payload = {});
    void test();

    /// Signs in to the game services, or out.
    void initGooglePlay(bool signIn);
    void initGameCenter();
    void showGameCenterError();
    void getPlayerId();
    void getNickName();
    void showLeaderboard();
    void showLeaderboard(const std::string& id);
    void registerLeaderboard(const std::string& id, long long score);
    void showAchievement();
    void registerAchievement(const std::string& id);

    void iapPurchase(const std::string& product);
    void iapRestore();
    void finalizeExchangeCurrency(int amount);
    /// Both take a `shell::placement`. A video mutes the music until its answer comes.
    void showAdvertisement(int placement);
    void showAdvertisementVideo(int placement);

    void launchWebPage(const std::string& address);
    void launchAppStore(const std::string& storeId);
    void launchMailClient(const std::string& address);
    void showQuitDialog();

    /// `delay` is in milliseconds from now. A batch is closed by `scheduleLocalNotiFinish`.
    void scheduleLocalNoti(const std::string& text, long long delay);
    void scheduleLocalNotiFinish();
    void unscheduleLocalNoti();

    void trackingReportEvent(const std::string& category, const std::string& action,
                             const std::string& label);
    void trackingReportEvent(const std::string& category, const std::string& action);
    /// The shell sees pauses for itself, so these two send nothing.
    void trackingReportStart() {}
    void trackingReportStop() {}
    void playSingle(const std::string& level);
    void playInvade();
    void buyPlanet(int planet);
    /// Reports that a play was left.
    void checkPlay();

private:
    struct Signal {
        int code;
        std::string payload;
    };

    Plugin() = default;

    std::optional<Signal> takePending();
    void deliver(const Signal& signal) const;

    std::mutex mutex; // guards the next two
    std::deque<Signal> pending;
    Shell connectedShell;

    Handler handler;
};

/*
 * Checks the two-way bridge between the game and the platform shell around it. Requests leave as a
 * numeric code with a payload, and answers wait in a queue until the engine's thread hands them to
 * the handler, which passes results on to the session, the audio, the director or the scene's
 * receiver. The fixture plays the shell: it records what is sent and injects answers.
 */
#include "engine/audio/Audio.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/shell/IPluginReceivable.h"
#include "services/shell/plugin_handler.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"
#include "support/ShellLog.h"
#include "support/describe.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

using namespace testing;

// Codes and keys are spelled out here, because a shell that is built apart relies on them.
namespace {

struct MockScene : IPluginReceivable {
    MOCK_METHOD(void, onAdvertisementWatched, (int, bool), (override));
    MOCK_METHOD(void, onPurchaseFinished, (int, std::string), (override));
    MOCK_METHOD(void, onRestoreFinished, (int, std::vector<std::string>), (override));
    MOCK_METHOD(void, onCurrencyExchange, (int), (override));
};

class Bridge : public PackageFixture {
protected:
    Bridge()
    {
        // The lambda reads `receiver` anew for each signal, so a test can set it to null after
        // this registration.
        plugin.init(
            [this](int code, const libp::Dynamic& payload) { plugin_handler(code, payload, receiver); });
    }

    void hear(int code, std::initializer_list<shell::Field> fields)
    {
        ShellLog::answer(code, fields);
        step();
    }

    /// The one signal sent since the last call.
    std::string sent()
    {
        std::string text;
        // All waiting signals are joined, so a request that sent two would not match the text
        // expected for one.
        for (const ShellLog::Signal& signal : shellLog.signals())
            text += std::to_string(signal.code) + " " + describe(signal.payload);
        shellLog.clear();
        return text;
    }

    Plugin& plugin = *Plugin::instance();
    VolatileData& session = *VolatileData::instance();
    engine::Audio& audio = engine::Audio::instance();
    StrictMock<MockScene> mockScene;
    IPluginReceivable* receiver = &mockScene;
    ShellLog shellLog;
};

// The comma operator runs the request first and then takes what it sent, so each line compares
// only its own signal.
#define EXPECT_SENDS(request, text) EXPECT_EQ((plugin.request, sent()), text)

TEST_F(Bridge, EveryRequestHasItsCodeAndPayload)
{
    EXPECT_SENDS(test(), "1000 [void:]");
    EXPECT_SENDS(getPlayerId(), "2000 [void:]");
    EXPECT_SENDS(getNickName(), "2001 [void:]");
    EXPECT_SENDS(iapPurchase("pack"), "2020 key=[as:pack]");
    EXPECT_SENDS(iapRestore(), "2021 [void:]");
    EXPECT_SENDS(showLeaderboard(), "2030 action=[i4:0]");
    EXPECT_SENDS(showLeaderboard("top"), "2030 action=[i4:0] key=[as:top]");
    EXPECT_SENDS(registerLeaderboard("top", 9), "2030 action=[i4:1] key=[as:top] value=[i8:9]");
    EXPECT_SENDS(showAchievement(), "2040 action=[i4:0]");
    EXPECT_SENDS(registerAchievement("won"), "2040 action=[i4:1] key=[as:won]");
    EXPECT_SENDS(trackingReportEvent("c", "a"), "2050 action=[as:a] category=[as:c]");
    EXPECT_SENDS(trackingReportEvent("c", "a", "l"), "2050 action=[as:a] category=[as:c] label=[as:l]");
    // Both sign-in requests share code 2060 and differ in the payload: a flag here, void for
    // initGameCenter().
    EXPECT_SENDS(initGooglePlay(true), "2060 value=[i4:1]");
    EXPECT_SENDS(initGooglePlay(false), "2060 value=[i4:0]");
    EXPECT_SENDS(initGameCenter(), "2060 [void:]");
    EXPECT_SENDS(launchWebPage("page"), "2070 uri=[as:page]");
    EXPECT_SENDS(launchAppStore("app"), "2080 package=[as:app]");
    EXPECT_SENDS(showAdvertisement(1100), "2130 category=[i4:1000] key=[i4:1100]");
    EXPECT_SENDS(showAdvertisementVideo(1500), "2130 category=[i4:1001] key=[i4:1500]");
    EXPECT_SENDS(scheduleLocalNoti("full", 60), "2140 action=[i4:1] time=[i8:60] value=[as:full]");
    EXPECT_SENDS(scheduleLocalNotiFinish(), "2140 action=[i4:6]");
    EXPECT_SENDS(unscheduleLocalNoti(), "2140 action=[i4:5]");
    EXPECT_SENDS(finalizeExchangeCurrency(4), "2151 value=[i4:4]");
    EXPECT_SENDS(launchMailClient("us"), "2160 value=[as:us]");
    EXPECT_SENDS(showQuitDialog(), "2170 value=" + describe(localized("are_you_sure_to_quit_game")));
    EXPECT_SENDS(showGameCenterError(), "2180 value=" + describe("Can't initialize game service."));
    EXPECT_SENDS(playSingle("first"), "2190 value=[as:first]");
    EXPECT_SENDS(playInvade(), "2200 ");
    EXPECT_SENDS(buyPlanet(3), "2210 value=[i4:3]");
    EXPECT_SENDS(checkPlay(), "2220 [void:]");
}

TEST_F(Bridge, WithoutAShellARequestIsLoggedAndLost)
{
    const LogCapture log;
    plugin.setShell(nullptr);

    plugin.checkPlay();

    EXPECT_THAT(log.lines(), ElementsAre("__IMPL_SEND_SIGNAL() method not found"));
}

TEST_F(Bridge, SignalsWaitForTheHandlerAndReachItInOrderOnTheEnginesThread)
{
    plugin.reset();
    std::vector<int> expected(500);
    std::iota(expected.begin(), expected.end(), 0);
    plugin.notify(0, nullptr);
    // This frame has no handler to deliver to, so code 0 must go on waiting rather than be lost.
    step();
    std::thread shellThread([&] {
        for (std::size_t code = 1; code < expected.size(); ++code)
            plugin.notify(static_cast<int>(code), "");
    });

    std::vector<int> heard;
    plugin.init([&, engineThread = std::this_thread::get_id()](int code, const libp::Dynamic& payload) {
        // Only signals heard on the engine's thread are noted, so one delivered on the shell's
        // thread would leave a gap in the list. A null payload and "" both arrive as empty.
        if (payload.empty() && std::this_thread::get_id() == engineThread)
            heard.push_back(code);
    });
    // Code 0 was already waiting, so init() itself must deliver it, before any further frame.
    EXPECT_THAT(heard, Not(IsEmpty()));
    shellThread.join();
    step();

    EXPECT_EQ(heard, expected);
}

TEST_F(Bridge, AShellMayAnswerFromInsideTheRequestAndTheFirstAnswerStands)
{
    plugin.setShell([](int code, const std::string&) { ShellLog::answer(code, {{"return", "first"}}); });

    plugin.getPlayerId();
    plugin.getNickName();
    // Both answers came during the requests, yet nothing counts as loaded until a frame has run.
    EXPECT_FALSE(session.native_id_loaded());
    hear(2000, {{"return", "second"}});
    hear(2001, {{"return", "second"}});

    EXPECT_EQ(session.native_id(), "first");
    EXPECT_EQ(session.nickname(), "first");
}

TEST_F(Bridge, TheGameServicesSignInAndOut)
{
    // Action 2 signs in and 3 signs out, while 4 leaves the state as it was: true after the 2,
    // false after the 3.
    for (const auto& [action, signedIn] : {std::pair(2, true), {4, true}, {3, false}, {4, false}}) {
        hear(2060, {{"action", action}});
        EXPECT_EQ(session.gamecenter(), signedIn) << action;
    }
}

TEST_F(Bridge, ResultsReachTheScene)
{
    const InSequence ordered;
    EXPECT_CALL(mockScene, onPurchaseFinished(1003, "pack"));
    EXPECT_CALL(mockScene, onRestoreFinished(1003, ElementsAre("a", "b")));
    EXPECT_CALL(mockScene, onRestoreFinished(1004, IsEmpty()));
    EXPECT_CALL(mockScene, onAdvertisementWatched(1500, true));
    EXPECT_CALL(mockScene, onAdvertisementWatched(1400, false));
    EXPECT_CALL(mockScene, onCurrencyExchange(25));

    hear(2020, {{"return", 1003}, {"key", "pack"}});
    // The items are read by the index in their key, so b before a still gives a, b. With 1004 the
    // missing items do no harm and the list is empty.
    hear(2021, {{"return", 1003}, {"count", 2}, {"item_1", "b"}, {"item_0", "a"}});
    hear(2021, {{"return", 1004}, {"count", 2}});
    hear(2130, {{"return", 1002}, {"category", 1001}, {"key", 1500}});
    hear(2130, {{"return", 1003}, {"category", 1001}, {"key", 1400}});
    // The strict mock must not hear of category 1000, even with the 1002 that means watched for
    // category 1001.
    hear(2130, {{"return", 1002}, {"category", 1000}, {"key", 1100}});
    hear(2150, {{"return", 25}});
    hear(2090, {{"action", 1}});
}

TEST_F(Bridge, AVideoMutesTheMusicUntilItsAnswerEvenWithoutAScene)
{
    receiver = nullptr;
    AppConf::instance()->volume_bgm(0.5F);

    plugin.showAdvertisementVideo(1500);
    // An answer for the other category must not end the mute. The one for 1001 does, even with
    // 1004 as its result, and brings back the volume from the settings.
    hear(2130, {{"return", 1002}, {"category", 1000}, {"key", 1100}});
    EXPECT_EQ(audio.getMusicVolume(), 0);
    hear(2130, {{"return", 1004}, {"category", 1001}, {"key", 1500}});
    EXPECT_EQ(audio.getMusicVolume(), 0.5F);

    // With the setting at 0 a video request leaves the audio alone, so the 0.5 from the last
    // answer remains.
    AppConf::instance()->volume_bgm(0);
    plugin.showAdvertisementVideo(1500);
    EXPECT_EQ(audio.getMusicVolume(), 0.5F);
}

TEST_F(Bridge, MalformedSignalsAreDroppedAndThoseBehindThemArrive)
{
    const LogCapture log;
    // Five malformed signals: text cut short, no payload, a number in place of a string, a missing
    // key, and a count of two billion without items. The first carries the quit code, so acting on
    // it before its payload is parsed would end the game.
    plugin.notify(2170, "[smap:[:cut");
    plugin.notify(2000, nullptr);
    ShellLog::answer(2000, {{"return", 5}});
    ShellLog::answer(2020, {{"return", 1003}});
    ShellLog::answer(2021, {{"return", 1003}, {"count", 2'000'000'000}});

    hear(2000, {{"return", "pilot"}});

    EXPECT_THAT(log.lines(), Contains(HasSubstr("dropped a malformed signal")).Times(5));
    EXPECT_EQ(session.native_id(), "pilot");
    EXPECT_FALSE(director.hasEnded());
}

TEST_F(Bridge, TheQuitAnswerEndsTheGame)
{
    // The quit code needs no payload, unlike 2000, where null is malformed.
    plugin.notify(2170, nullptr);
    step();

    EXPECT_TRUE(director.hasEnded());
}

} // namespace

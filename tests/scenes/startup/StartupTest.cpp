/*
 * Runs the start-up scene against a test server and a scripted shell, from the splashes to the
 * first scene or to the alert or overlay that holds it. A test arranges the player, the shell's
 * answers, the server's record or the package folder, launches, steps until a text or a route
 * appears, and then compares the requests, the settings file and the session. The Startup fixture
 * adds the restart and the rereading of the settings. Its parameterised subclasses run one body
 * over tables of sign-ins, tutorial steps, earlier or damaged settings files and missing
 * resources.
 */
#include "scenes/startup/InitScene.h"
#include "services/shell/ShellSignals.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/ReplyRelay.h"
#include "support/SoundLog.h"
#include "ui/fonts/IFontLabel.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Answer = ScriptedShell::Answer;
using Signal = RemoteBindSignal;
using Upload = RemoteBindUploadCategory;

namespace {

/// How often `action` replaces a file in the folder.
int countSaves(const std::string& folder, const std::function<void()>& action)
{
    // Non-blocking, so that the read returns -1 at once when nothing was saved; the loop is then
    // skipped and the result is 0.
    const int watch = inotify_init1(IN_NONBLOCK);
    // Both halves of each renaming, because equal events in a row are reported as one.
    inotify_add_watch(watch, folder.c_str(), IN_MOVE);
    // The watch must stand before the action runs. The kernel queues the events meanwhile, so they
    // can be read afterwards on the same thread.
    action();

    // Aligned because the bytes are read in place as inotify_event. There is a single read, so the
    // buffer bounds the count: with file names of up to 15 characters an event takes 16 + 16
    // bytes, and 4096 bytes hold 128 events, or 64 renamings.
    alignas(inotify_event) std::array<char, 4096> events{};
    const ssize_t length = read(watch, events.data(), events.size());
    close(watch);
    int saves = 0;
    // Events differ in length: a fixed part, then `len` bytes of padded name. A renaming inside
    // the folder gives a moved-from and a moved-to event, and counting the second alone makes one
    // replacement count once.
    for (ssize_t offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(&events[offset]);
        saves += event->mask & IN_MOVED_TO ? 1 : 0;
        offset += static_cast<ssize_t>(sizeof *event + event->len);
    }
    return saves;
}

class Startup : public GameFixture {
protected:
    // Empty scenes stand in for the routes that the start-up leads to, so what a test records
    // comes from the start-up itself.
    Startup() { useEmptySceneFor({Route::Lobby, Route::Level, Route::Play}); }

    // Loading completes even while the sign-in gets no answer, so this can be used with
    // Answer::Never, where waiting for a scene would not do.
    void waitUntilLoaded()
    {
        waitUntil([] { return session().resource_loaded(); }, "the resources");
    }

    // Runs the start-up a second time without a new launch. The requests are cleared before the
    // wait, so later counts cover this run alone. It ends in the lobby, even for a player whose
    // first start led to the tutorial.
    void restart()
    {
        goTo(Route::Startup);
        requests.clear();
        waitForScene(Route::Lobby);
    }

    /// What the settings file holds, as against the settings in memory.
    static AppConf& savedSettings()
    {
        // Loads into the very object that settings() returns: after this call settings() shows the
        // file's values too, and a change in memory that was never saved is gone. Compare values
        // in memory before calling it.
        settings().load();
        return settings();
    }
};

// Follows one whole start of a known player. The texts are sampled at every check of the wait, up
// to the moment the scene leaves.
TEST_F(Startup, TwoSplashesLeadToALoadingScreenThatCountsToAHundred)
{
    const SoundLog sounds;
    launch();
    EXPECT_THAT(shell.sent(shell::code::TrackingEvent), ElementsAre(HasSubstr("LAUNCH")));
    // Stops 50 ms short of the end of the second splash, when no text may be on the screen yet.
    stepFor(2 * InitScene::SplashMs - 50);
    EXPECT_THAT(texts(), IsEmpty());
    // During the splashes the back key sends Quit at once instead of asking, unlike later on the
    // loading screen. The scripted shell lets the run go on.
    pressBack();
    EXPECT_THAT(shell.sent(shell::code::Quit), SizeIs(1));

    waitForText("%");
    EXPECT_THAT(sounds.names(), ElementsAre("bgm_lobby.mp3"));
    const float right = BaseScene::getVisibleSize().width;
    std::vector<int> percents;
    std::set<float> percentLefts;
    waitUntil([&] {
        // The percentage is the last text of the scene; stoi stops at the sign, so "42%" gives 42.
        percents.push_back(std::stoi(texts().back()));
        percentLefts.insert(scene().getMarkedNode(InitScene::PercentLabel)->getBoundingBox().Left());
        return scene().isLeaving();
    });
    // Sorted allows repeats, since several samples can fall on the same percentage: 0, 0, 99, 100
    // passes, 0, 99, 98 does not.
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_THAT(percents, testing::IsSupersetOf({0, 99, 100}));
    EXPECT_THAT(percentLefts, ElementsAre(right - 120)) << "whatever the number of digits";

    // The line keeps its left edge as its dots come and go, and leaves the percentage room.
    auto* line = scene().getMarkedNode<IFontLabel>(InitScene::NowLoadingLabel);
    // Measured with whatever dots the line has at this moment, then compared with the place worked
    // out from the width without dots. The bare line ends 160 from the right edge and the
    // percentage starts at 120, which leaves 40 units for the dots.
    const float lineLeft = line->getBoundingBox().Left();
    line->setTextFromUtf8(localized("now_loading"));
    EXPECT_FLOAT_EQ(lineLeft, right - line->getContentSize().width - 160);
    line->setTextFromUtf8(localized("now_loading") + "..");
    EXPECT_LT(line->getBoundingBox().Right(), right - 120);
}

// The handshake is enough to create the account here: no MakeId is sent, in contrast to a guest
// without a player id. Three uploads follow, where the known guest of the next test needs one.
TEST_F(Startup, ANewcomerSignsInGetsAStarterMazeAndBeginsTheTutorial)
{
    TestPlayer& newcomer = addNewcomer("Grace");
    start(newcomer);

    EXPECT_EQ(route(), Route::Play);
    EXPECT_EQ(payload().playmode(), PlayMode::Tutorial);
    EXPECT_EQ(payload().index(), 0);
    EXPECT_EQ(session().tutorial().stage, TutorialStage::FirstPlay);
    EXPECT_EQ(session().sheets_set(), 0);
    EXPECT_THAT(requests.signals(),
                ElementsAre(Signal::Handshake, Signal::Upload, Signal::Upload, Signal::Upload));
    EXPECT_EQ(server.account(newcomer.id).user().nickname(), "Grace");
    EXPECT_THAT(server.maze(newcomer.id), HasSubstr("<MapData"));
    EXPECT_EQ(savedSettings().loginid(), std::to_string(newcomer.id));
    EXPECT_TRUE(settings().google());
}

// Nothing may reach the server until the player has closed the alert, since only then is it
// settled that a guest is wanted.
TEST_F(Startup, AFailedSignInMakesAGuestWhoIsKnownNextTime)
{
    TestPlayer& newcomer = addNewcomer("Grace");
    shell.signIn = Answer::No;
    launch(newcomer);
    waitForText(localized("sign_google"));
    EXPECT_THAT(requests.signals(), IsEmpty());
    const LogCapture log;
    tap(DialogId::Close);
    waitForScene(Route::Play);
    const server::UserId guest = newcomer.id;
    EXPECT_EQ(server.account(guest).user().nickname(), std::to_string(guest));
    // The log names this step, but without the id of the guest.
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("localid from server: " + std::to_string(guest)))));

    // Both records are emptied, or the first start's messages would count. The second start must
    // find the guest by the saved id alone, without asking the game services.
    requests.clear();
    shell.clear();
    start();
    EXPECT_EQ(user().idx_user(), guest);
    EXPECT_THAT(requests.signals(), ElementsAre(Signal::Handshake, Signal::Upload));
    EXPECT_THAT(shell.sent(shell::code::GameServices), IsEmpty());
}

TEST_F(Startup, AGuestWhoseIdIsForgottenSignsInAtTheRestart)
{
    TestPlayer& guest = addGuest();
    const server::UserId guestIndex = guest.id;
    start(guest);
    EXPECT_EQ(user().idx_user(), guestIndex);
    EXPECT_EQ(settings().loginid(), "");

    // Zero stands for no local id. With the login id empty as well, nothing saved names the guest,
    // so the game services are asked and another account results.
    settings().localid(0);
    goTo(Route::Startup);
    waitForScene(Route::Lobby);
    EXPECT_NE(user().idx_user(), guestIndex);
    EXPECT_EQ(settings().loginid(), std::to_string(user().idx_user()));
}

// Covers an answer that comes after the player has given up waiting for it;
// ASlowSignInClosesItsAlertAndGoesOn covers one that comes while the alert is still open.
TEST_F(Startup, AnAbandonedSignInNeitherAlertsTwiceNorShakesHandsAgain)
{
    launch();
    shell.playerId.reset();
    waitForDialog();
    // A whole further period of patience passes under the open alert, so a timer that was still
    // running would raise a second one.
    stepFor(InitScene::SignInPatienceMs);
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_EQ(savedSettings().localid(), 0);
    EXPECT_EQ(settings().loginid(), "");

    // Closing the alert settles on a guest. The player id that arrives next must neither send a
    // second handshake nor mark the account as a Google one.
    pressBack();
    ShellLog::answer(shell::code::PlayerId, {{shell::key::Return, "Ada"}});
    waitForScene(Route::Play);
    EXPECT_THAT(requests.of(Signal::Handshake), SizeIs(1));
    EXPECT_FALSE(settings().google());
}

struct SignInWay {
    const char* name;
    // Brings the game to the point where it goes on by itself to `firstScene`. The lambdas are not
    // members of the fixture, so its protected helpers, such as restart(), are out of their reach.
    std::function<void(Startup&)> signIn;
    Route firstScene;
    // The expected log lines in their order; an empty list means that none of the watched lines
    // may appear.
    std::vector<std::string> steps;

    // Found by GoogleTest through argument-dependent lookup; without it a failure would print the
    // bytes of the structure instead of the name.
    friend void PrintTo(const SignInWay& way, std::ostream* out) { *out << way.name; }
};

class SignInLog : public Startup, public testing::WithParamInterface<SignInWay> {};

// What the log says of a sign-in's steps, apart from the lines of the start-up, the server and the maze.
TEST_P(SignInLog, NamesTheStepsOfEachWay)
{
    const LogCapture log;
    GetParam().signIn(*this);
    waitForScene(GetParam().firstScene);
    const std::set<std::string> steps{"makeid", "localid from server", "requesting nickname...",
                                      "update Nick"};
    std::vector<std::string> logged;
    // The fixed steps must match a whole line, so "localid from server: 5" would not pass as
    // "localid from server". The nickname line is matched by its beginning because a name follows.
    std::ranges::copy_if(log.lines(), std::back_inserter(logged), [&](const std::string& line) {
        return steps.contains(line) || line.starts_with("nickname: ");
    });
    EXPECT_THAT(logged, testing::ElementsAreArray(GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(
    Way, SignInLog,
    testing::Values(SignInWay{"Known", [](Startup& game) { game.launch(); }, Route::Lobby, {}},
                    SignInWay{"GameServiceNewcomer",
                              [](Startup& game) { game.launch(game.addNewcomer("Grace")); },
                              Route::Play,
                              {"requesting nickname...", "nickname: Grace"}},
                    SignInWay{"GuestAfterTheAlert",
                              [](Startup& game) {
                                  game.shell.signIn = Answer::No;
                                  game.launch(game.addNewcomer("Grace"));
                                  game.waitForText(localized("sign_google"));
                                  game.tap(DialogId::Close);
                              },
                              Route::Play,
                              {"localid from server", "requesting nickname...", "update Nick"}},
                    SignInWay{"GuestForWantOfAPlayerId",
                              [](Startup& game) {
                                  game.launch(game.addNewcomer("Grace"));
                                  // The game services sign in, but name nobody.
                                  game.shell.playerId = "";
                              },
                              Route::Play,
                              {"makeid", "localid from server", "requesting nickname...", "update Nick"}}),
    [](const auto& param) { return param.param.name; });

// With the sign-in unanswered, the saves seen here come from the start-up's own clearing of the
// ids. Two separate saves would leave a moment in which the file holds one id without the other.
TEST_F(Startup, BothIdsAreForgottenInOneSave)
{
    shell.signIn = Answer::Never;
    launch();
    // Proves that the file holds an id to forget; otherwise the zero below would show nothing.
    ASSERT_EQ(savedSettings().localid(), player.id);
    // The count covers the whole profile folder, so replacing any other file in it during the
    // loading would show up too.
    EXPECT_EQ(countSaves(player.profile.path(), [&] { waitUntilLoaded(); }), 1);
    EXPECT_EQ(savedSettings().localid(), 0);
    EXPECT_EQ(settings().loginid(), "");
}

TEST_F(Startup, ASlowSignInClosesItsAlertAndGoesOn)
{
    shell.signIn = Answer::Never;
    launch();
    waitForDialog();
    ShellLog::answer(shell::code::GameServices, {{shell::key::Action, shell::action::SignedIn}});
    // Nobody taps here: the late answer has to close the alert by itself.
    waitUntil([&] { return dialogCount() == 0; });
    waitForScene(Route::Lobby);
    EXPECT_EQ(user().nickname(), "Ada");
}

TEST_F(Startup, EmptyAnswersOfTheGameServicesDoNotStopIt)
{
    launch(addNewcomer("Grace"));
    // Emptied after the launch and still in time, because the shell is asked for the name in a
    // later step. The account then takes its id, written as text, for a nickname.
    shell.nickname = "";
    waitForScene(Route::Play);
    EXPECT_EQ(user().nickname(), settings().loginid());

    // Without a player id the restart falls back to a guest: MakeId is sent and the login id is
    // left empty.
    shell.playerId = "";
    restart();
    EXPECT_THAT(requests.of(Signal::MakeId), SizeIs(1));
    EXPECT_EQ(settings().loginid(), "");
}

TEST_F(Startup, TheStoredMazeIsKeptOrCleanedAndANewcomerGetsAStarter)
{
    start();
    EXPECT_THAT(requests.of(Upload::Map), IsEmpty());

    server.edit(player.id, [](server::User record) {
        libp::DynamicList roster = record.monster_info().get_rawdata();
        // Empties the first place of the roster, so that the stored maze no longer agrees with it.
        // The restart must then upload a cleaned maze, where the start above uploaded none.
        roster.set(0, libp::IntTupleRef<int, false>::create(MonsterInfoItemBaseRef<true>::Emptied, 0));
        record.monster_info(roster);
    });
    restart();
    EXPECT_THAT(requests.of(Upload::Map), SizeIs(1));
    EXPECT_THAT(server.maze(player.id), testing::StartsWith(simpleMaze({}).c_str()));

    // Equal mazes fall together in the set. More than one entry shows that the newcomers do not
    // all get the same starter; four different ones are not required.
    std::set<std::string> starters;
    for (int round = 0; round < 4; ++round) {
        TestPlayer& newcomer = addNewcomer("Newcomer " + std::to_string(round));
        start(newcomer);
        EXPECT_THAT(server.maze(newcomer.id), HasSubstr("<Path"));
        starters.insert(server.maze(newcomer.id));
    }
    EXPECT_GT(starters.size(), 1);
}

// Nothing that the game cannot read takes the place of what the server holds.
TEST_F(Startup, AStoredMazeThatCannotBeReadFailsTheSignInAndStays)
{
    // The first is broken XML, the second is well-formed but cannot be read as a maze. Both must
    // end in the same error, with no upload to overwrite the stored text.
    for (const std::string maze : {"<MapData", "<MapData version=\"5\"/>"}) {
        SCOPED_TRACE(maze);
        server.setMaze(player.id, maze);
        launch();
        waitForText("An error occured:\n  initLocalUser() #1\n  MalformedReply");
        EXPECT_THAT(requests.of(Upload::Map), IsEmpty());
        EXPECT_EQ(server.maze(player.id), maze);
    }
}

// A saved tutorial step and what a start makes of it. Where `endsTutorial` is set, the user's flag
// must be set as well and the file must hold step 11; otherwise the step stays as it was.
struct Resumption {
    int step;
    Route route;
    int stage;
    bool endsTutorial = false;
};

class Resuming : public Startup, public testing::WithParamInterface<Resumption> {};

TEST_P(Resuming, TheTutorialGoesOnWhereItWasLeft)
{
    // The server's flag says that the tutorial is unfinished and the file says how far it got; the
    // start-up needs both to resume.
    server.setFlag(player.id, UserFlag::Tutorial, false);
    player.prepareSettings = [](AppConf& file) { file.tutostep(GetParam().step); };
    start();
    EXPECT_EQ(route(), GetParam().route);
    EXPECT_EQ(session().tutorial().stage, GetParam().stage);
    EXPECT_EQ(user().flags().tutorial(), GetParam().endsTutorial);
    EXPECT_EQ(savedSettings().tutostep(), GetParam().endsTutorial ? 11 : GetParam().step);
}

// Step 2 leads to the levels, 3 and 6 to the lobby with their own stages. Step 7 also leads to the
// lobby but finishes the tutorial, so the file goes from 7 to 11.
INSTANTIATE_TEST_SUITE_P(Step, Resuming,
                         testing::Values(Resumption{2, Route::Level, TutorialStage::FirstLevels},
                                         Resumption{3, Route::Lobby, TutorialStage::ToEditor},
                                         Resumption{6, Route::Lobby, TutorialStage::MonsterUpgrade},
                                         Resumption{7, Route::Lobby, TutorialStage::None, true}),
                         [](const auto& row) { return std::to_string(row.param.step); });

/// A settings file of an earlier release, with fewer keys than today's.
struct EarlierSettings {
    const char* name;
    /// Of the keys that the start-up finds: the file's, and those that the sign-in and the start-up add
    /// ("runfirst", "loginid", "localid", "google", "fuel").
    int keys;
    // Without a value the key is left out of the file, which is not the same as a stored 0.
    std::optional<int> step;
    std::optional<int> outfit;
    Route route;
    /// What the file holds afterwards; nothing where it has no such key.
    std::optional<int> savedStep;
    std::optional<int> savedOutfit;

    friend void PrintTo(const EarlierSettings& settings, std::ostream* out) { *out << settings.name; }
};

// The getters throw out_of_range for a key that is absent, which becomes an empty optional here.
// It reads the settings in memory, so savedSettings() must have run first if the file is meant.
std::optional<int> savedOrNothing(int (AppConf::*setting)() const)
{
    try {
        return (GameDriver::settings().*setting)();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

class EarlierRelease : public Startup, public testing::WithParamInterface<EarlierSettings> {};

TEST_P(EarlierRelease, BeginsTheTutorialAgainOrForgetsTheOutfit)
{
    // The five keys named at `keys`, which are added between the writing of the file and the
    // start-up's count.
    constexpr int KeysAdded = 5;
    const EarlierSettings& old = GetParam();
    server.setFlag(player.id, UserFlag::Tutorial, false);
    player.prepareSettings = [&old](AppConf& file) {
        file.init();
        file.locale("en");
        if (old.step)
            file.tutostep(*old.step);
        if (old.outfit)
            file.outfit(*old.outfit);
        const std::array<std::function<void()>, 7> fillers{
            [&] { file.version(1); },      [&] { file.volume_bgm(1); }, [&] { file.volume_sfx(1); },
            [&] { file.push(true); },      [&] { file.mapclear(0); },   [&] { file.first10(false); },
            [&] { file.last_freeruby(0); }};
        // Pads the file until it and the five added keys make `keys`. EightKeys needs no filler:
        // locale, step and outfit are 3, and 3 + 5 = 8. TwelveKeys takes four, for 7 + 5 = 12. A
        // row that needs more than seven makes at() throw.
        for (std::size_t filler = 0; file.size() + KeysAdded < old.keys; ++filler)
            fillers.at(filler)();
    };
    start();
    EXPECT_EQ(route(), old.route);
    // Counts the keys that the file lacked and the start-up wrote. ElevenKeys has no outfit but
    // ends with outfit 0, so 11 + 1 = 12 keys are expected; EightKeys has both already and stays
    // at 8.
    const int keysWritten = (!old.step && old.savedStep ? 1 : 0) + (!old.outfit && old.savedOutfit ? 1 : 0);
    EXPECT_EQ(settings().size(), old.keys + keysWritten) << "as many keys as the start-up found";
    // Called for its loading: the two comparisons below are then about the file, while the size
    // above was that of the settings in memory.
    savedSettings();
    EXPECT_EQ(savedOrNothing(&AppConf::tutostep), old.savedStep);
    EXPECT_EQ(savedOrNothing(&AppConf::outfit), old.savedOutfit);
}

// The number of keys tells the releases apart. With 8 or 10 the tutorial begins again and step and
// outfit become 0; with 11 step 5 is kept and outfit 0 is added; with 12 both keep their values.
// Eleven keys without a step lead to the tutorial, and no step is written.
INSTANTIATE_TEST_SUITE_P(Settings, EarlierRelease,
                         testing::Values(EarlierSettings{"EightKeys", 8, 5, 3, Route::Play, 0, 0},
                                         EarlierSettings{"TenKeys", 10, 5, 3, Route::Play, 0, 0},
                                         EarlierSettings{"ElevenKeys", 11, 5, {}, Route::Lobby, 5, 0},
                                         EarlierSettings{
                                             "ElevenKeysWithoutAStep", 11, {}, {}, Route::Play, {}, 0},
                                         EarlierSettings{"TwelveKeys", 12, 5, 3, Route::Lobby, 5, 3}),
                         [](const auto& row) { return row.param.name; });

TEST_F(Startup, ARestartLoadsNothingAndEndsTheTutorial)
{
    start(addNewcomer("Grace"));
    const long long before = BaseScene::getGameTime();
    restart();
    // Less than the time of one splash for the whole way to the lobby, so neither splashes nor
    // loading can have run again.
    EXPECT_LT(BaseScene::getGameTime() - before, InitScene::SplashMs);
    EXPECT_TRUE(user().flags().tutorial());
    EXPECT_EQ(session().tutorial().stage, TutorialStage::None);
    EXPECT_EQ(savedSettings().tutostep(), 10);
}

TEST_F(Startup, AWrongVersionStaysOnItsAlert)
{
    // Alters the request on its way out, so that the server sees a client one version behind.
    tamper = [](RemoteBindPayloadBaseRef<false> request) { request.extra(ProtocolVersion - 1); };
    launch();
    waitForText(localized("app_new_version"));
    tap(DialogId::Close);
    pressBack();
    // Gives the sign-in's time limit the chance to raise an alert of its own. The tap and the back
    // key together must have opened the store once and left the alert standing.
    stepFor(InitScene::SignInPatienceMs);
    EXPECT_THAT(shell.sent(shell::code::AppStore), ElementsAre(HasSubstr("com.trevask.quantiver")));
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_THAT(requests.signals(), ElementsAre(Signal::Handshake));
}

/// A guest's settings file and what damage makes of it.
struct DamagedSettings {
    const char* name;
    // Maps the text of the intact settings file to the text that the game will find.
    std::function<std::string(const std::string&)> damage;

    friend void PrintTo(const DamagedSettings& settings, std::ostream* out) { *out << settings.name; }
};

// Keeps the file up to and including the first occurrence of `text`, which has to be present:
// "ab[:locale]cd" cut after "[:locale]" gives "ab[:locale]".
std::string cutAfter(const std::string& file, const std::string& text)
{
    return file.substr(0, file.find(text) + text.size());
}

class LostGuest : public Startup, public testing::WithParamInterface<DamagedSettings> {};

// The saved id is the guest's one link to the account. When it cannot be read, a new guest must
// not take its place, so no request is sent and the message names the settings file.
TEST_P(LostGuest, MakesNoNewGuestAndSaysWhatToDo)
{
    TestPlayer& guest = addGuest();
    guest.damageSettings = GetParam().damage;
    shell.signIn = Answer::No;
    launch(guest);
    waitForText(localized("sign_google"));
    tap(DialogId::Close);
    waitForText(localized("guest_lost", guest.profile.path(AppConf::FileName)));

    EXPECT_THAT(requests.signals(), IsEmpty());
    EXPECT_TRUE(settings().credentialLost());
    stepFor(2000);
    tapAt({10, 10});
    EXPECT_TRUE(hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LostGuest,
    testing::Values(DamagedSettings{"Empty", [](const std::string&) { return ""; }},
                    DamagedSettings{"Garbage", [](const std::string&) { return "\x8f\x03garbage]]][[:"; }},
                    DamagedSettings{"CutShortBeforeTheAccount",
                                    [](const std::string& file) { return cutAfter(file, "[:locale]"); }},
                    DamagedSettings{"ChangedAccount",
                                    [](const std::string& file) {
                                        std::string changed = file;
                                        // "[i8:" has four characters, so + 5 is the second digit
                                        // of the first such number, which needs two digits or
                                        // more. Flipping the lowest bit turns 4 into 5 or 9 into
                                        // 8: the file still reads well, but with another number.
                                        changed[file.find("[i8:") + 5] ^= 1;
                                        return changed;
                                    }}),
    [](const auto& param) { return param.param.name; });

TEST_F(Startup, AGuestWhoseSettingsAreCutShortAfterTheAccountKeepsIt)
{
    TestPlayer& guest = addGuest();
    guest.damageSettings = [&guest](const std::string& file) {
        // Ends the file right behind the id's closing bracket: the account survives and every
        // later key is lost.
        return cutAfter(file, "[:localid][i8:" + std::to_string(guest.id) + "]");
    };
    // Whether the guest had signed in is lost with the cut, so the game services are asked first.
    shell.signIn = Answer::No;
    launch(guest);
    waitForText(localized("sign_google"));
    tap(DialogId::Close);
    waitForScene(Route::Lobby);

    EXPECT_EQ(user().idx_user(), guest.id);
    EXPECT_THAT(requests.of(Signal::MakeId), IsEmpty());
    EXPECT_EQ(savedSettings().localid(), guest.id);
}

TEST_F(Startup, APlayerNamedByTheShellBeforeTheSignInIsSignedIn)
{
    launch();
    ShellLog::answer(shell::code::PlayerId, {{shell::key::Return, "Someone"}});
    // One step lets the game take in the answer before the sign-in begins; the assertion makes
    // sure that it was really early.
    step();
    ASSERT_TRUE(session().native_id_loaded());
    waitForScene(Route::Lobby);
    // The account is that of the launched player, so the early "Someone" has not replaced it.
    EXPECT_EQ(user().idx_user(), player.id);
}

// Had the start-up left while the maze's upload was in flight, the login kind's would have died with its
// queue.
TEST_F(Startup, OnASlowLineTheStartupStaysUntilItsUploadsAreThrough)
{
    ReplyRelay relay(server.endpoint());
    // The game has to be pointed at the relay before the start, or its replies would come straight
    // from the server.
    serverRoute = relay.endpoint();
    passReplies = [&relay](std::size_t sent) { return relay.passDue(sent); };
    // Holds the replies to uploads for a second and lets the handshake's through, so the delay
    // falls on the last part of the start-up.
    relay.holdReplies([](RemoteBindPayloadBaseRef<true> request) {
        return request.signal() == Signal::Upload ? 1000LL : 0LL;
    });
    // The emptied place in the roster forces the maze's upload, so that two uploads are under way
    // and not just the login kind's.
    server.edit(player.id, [](server::User record) {
        libp::DynamicList roster = record.monster_info().get_rawdata();
        roster.set(0, libp::IntTupleRef<int, false>::create(MonsterInfoItemBaseRef<true>::Emptied, 0));
        record.monster_info(roster);
    });
    start();
    EXPECT_THAT(requests.of(Upload::Map), SizeIs(1));
    EXPECT_THAT(requests.of(Upload::LoginKind), SizeIs(1));
}

TEST_F(Startup, ARefusedUploadIsFatalAndNamesItsStep)
{
    tamper = [](RemoteBindPayloadBaseRef<false> request) {
        // The handshake is left as it is; otherwise the sign-in would fail before it came to the
        // upload.
        if (request.signal() == Signal::Upload)
            request.extra("neither kind of login");
    };
    launch();
    waitForText("An error occured:\n  initLocalUser() #3\n  ConditionNotMatched");
    // A further second shows that the error holds the scene and that no later step leads on to the
    // lobby.
    stepFor(1000);
    EXPECT_EQ(route(), Route::Startup);
}

TEST_F(Startup, ASilentServerEndsInTheOverlayWhichLeadsOut)
{
    server.stop();
    launch();
    waitForText(localized("network_is_unreachable"));
    // The handshake is tried twice before the overlay appears.
    EXPECT_THAT(requests.signals(), ElementsAre(Signal::Handshake, Signal::Handshake));
    stepFor(2000);
    tapAt({10, 10});
    EXPECT_TRUE(hasEnded());
}

TEST_F(Startup, TheBackKeyAsksBeforeQuitting)
{
    // The unanswered sign-in keeps the start-up from moving to the lobby while the dialogs are
    // tried.
    shell.signIn = Answer::Never;
    launch();
    waitUntilLoaded();
    pressBack();
    tap(DialogId::No);
    pressBack();
    // With the dialog open, the back key closes it, just as No does.
    pressBack();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_FALSE(hasEnded());

    pressBack();
    tap(DialogId::Yes);
    // The game ends once the dialog's closing animation has had its time, not at the tap itself.
    stepFor(AniParam::DialogMs);
    EXPECT_TRUE(hasEnded());
}

class Missing : public Startup, public testing::WithParamInterface<const char*> {};

TEST_P(Missing, AFileIsNamedOnTheOverlay)
{
    namespace fs = std::filesystem;
    // The file is removed from a copy, since the other tests read the same package.
    const TempFolder package;
    fs::copy(packageFolder, package.path(), fs::copy_options::recursive);
    // remove() returns false for a file that is not there, so a misspelt row fails here and not in
    // the wait below.
    ASSERT_TRUE(fs::remove(package.path(GetParam())));
    packageFolder = package.path();

    launch();
    waitForText(fs::path(GetParam()).filename());
    stepFor(2000);
    tapAt({10, 10});
    EXPECT_TRUE(hasEnded());
    // The failure comes before the sign-in, so the server hears nothing.
    EXPECT_THAT(requests.signals(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Resource, Missing,
                         testing::Values("meta/locale_fr.ns", "sounds/snd_click.mp3",
                                         "maps/single/single_3_4.xml", "images/logo1.png",
                                         "images/bg_level.jpg"));

TEST_F(Startup, TheTextsOfTheLanguagesAreReadInTheirOrder)
{
    namespace fs = std::filesystem;
    const TempFolder package;
    fs::copy(packageFolder, package.path(), fs::copy_options::recursive);
    // Italian is read last, so the Chinese texts are the first that are missed.
    for (const char* file : {"meta/locale_it.ns", "meta/locale_cn.ns"})
        ASSERT_TRUE(fs::remove(package.path(file)));
    // Must be set before the launch, which reads from this folder.
    packageFolder = package.path();

    launch();
    waitForText("locale_cn.ns");
    // The first missing file ends the reading. Were Italian read earlier or the files all tried,
    // its name would appear as well.
    EXPECT_FALSE(showsText("locale_it.ns"));
}

} // namespace

#pragma once

#include "app/GameApplication.h"
#include "scenes/base/BaseSceneEx.h"
#include "scenes/base/NavigatePayload.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "support/ManualClock.h"
#include "support/MissingContent.h"
#include "support/RequestLog.h"
#include "support/ScriptedShell.h"
#include "support/TestServer.h"

#include <deque>
#include <optional>
#include <set>

/// Someone who plays, with a device of their own.
struct TestPlayer {
    /// What the game services call the player, or a guest's index.
    std::string nativeId;
    /// The account on the server; for a newcomer, known once the game has signed in.
    server::UserId id = server::NoUser;
    /// Changes the settings file before the next launch, once.
    std::function<void(AppConf&)> prepareSettings;
    /// Turns the bytes of the settings file, once prepared, into others before the next launch, once.
    std::function<std::string(const std::string&)> damageSettings;

    enum class Kind { SignedIn, Guest, Newcomer } kind = Kind::Newcomer;
    TempFolder profile;
};

/// Plays the real game off screen against a real server. Time passes only with the frames that are stepped,
/// and stands still while the server is answering, so a run is the same however loaded the machine is.
/// Nothing is drawn until a picture is asked for. What goes wrong, such as a wait in vain, throws
/// `std::runtime_error`.
///
///     server.edit(player.id, [](server::User user) { user.gold(0); });
///     start();
///     tap(upper_bar::RubyShopButton);
///     waitForDialog();
///
/// Tests use it as `GameFixture`, and the gallery for its tours.
class GameDriver {
public:
    static constexpr long long DefaultPatienceMs = 60'000;

    /// `promotionCodes` is the text of the server's file of them.
    explicit GameDriver(const std::string& promotionCodes = "");
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    // Players. The first two have an account that is past the tutorial and owns `simpleMaze()`.

    TestPlayer& addPlayer(const std::string& name);
    TestPlayer& addGuest();
    /// Has never started the game; the game services know the name.
    TestPlayer& addNewcomer(const std::string& name);

    // Starting and closing. Starting closes a running game first, so it also reopens or changes the player.

    /// Stops at the first splash.
    void launch(TestPlayer& who);
    /// Goes on through the start-up until the first scene is shown.
    void start(TestPlayer& who);
    /// The same with an empty scene in place of the first, from which to open a dialog or `goTo` a scene.
    void startEmpty(TestPlayer& who);
    void launch() { launch(*current); }
    void start() { start(*current); }
    void startEmpty() { startEmpty(*current); }
    void close();
    /// Whether the game has asked to quit.
    bool hasEnded() const;

    // Scenes

    /// From now on these routes lead to an empty scene.
    void useEmptySceneFor(std::initializer_list<Route> routes) { emptyRoutes.insert(routes); }
    /// Navigates there and waits for the scene. Write the payload first.
    void goTo(Route route);
    /// The route that was taken last.
    Route route() const { return routesTaken.back(); }

    template <class T = BaseSceneEx>
    T& scene() const
    {
        T* found = BaseScene::getCurrentScene<T>();
        require(found != nullptr, "the current scene is not the expected one");
        return *found;
    }
    /// The top dialog.
    InteractiveNode& dialog() const;
    int dialogCount() const { return scene().getDialogStack(); }

    static NavigatePayload& payload() { return *BaseScene::getNavigatePayload(); }
    static VolatileData& session() { return *VolatileData::instance(); }
    static AppConf& settings() { return *AppConf::instance(); }
    /// The game's copy of the record; the server's is `server.account(player.id).user()`.
    static LocalUserDataBaseRef<false> user() { return session().localuser(); }

    // Time

    /// Frames of 1/60 s.
    void step(int frames = 1);
    void stepFor(long long ms);
    /// One frame that comes `ms` after the last.
    void stepAfter(long long ms);
    /// Lets a long time pass in leaps that are short enough for the heartbeat to keep the login.
    void skip(long long ms);
    /// Spends that long in the background.
    void stayAway(long long ms);

    /// Steps until the condition holds. `what` names it for the error.
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "the condition",
                   long long patienceMs = DefaultPatienceMs);
    /// Until no call is queued, no scene is changing and the scene takes input.
    void settle();
    /// Until the game has gone that way since the last such wait, and shows the scene.
    void waitForScene(Route route);
    /// Until a dialog is open and settled.
    InteractiveNode& waitForDialog();
    /// Until a visible label contains the text.
    void waitForText(const std::string& text);

    // Input. Each waits until the scene takes input, and is followed by one frame.

    /// Taps where the node is drawn, whatever lies on top; throws if it is hidden or off the screen.
    void tap(int id);
    void tap(const engine::Node& node);
    void tapAt(engine::Vec2 point);
    /// Down, `moves` even moves a frame apart, and up.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);
    void press(engine::Key key);
    void pressBack() { press(engine::Key::Back); }
    /// For input that must not wait.
    static engine::EventDispatcher& input();

    // Looking

    /// The node with an id: on the top input surface, in the panels there, or marked on the scene or its
    /// panels. Null if there is none.
    engine::Node* find(int id) const;
    template <class T = engine::Node>
    T& node(int id) const
    {
        T* found = dynamic_cast<T*>(find(id));
        require(found != nullptr, "no such node has the id " + std::to_string(id));
        return *found;
    }

    /// Of the visible labels of the scene, dialogs included.
    std::vector<std::string> texts() const;
    bool showsText(const std::string& part) const;
    /// Writes the frame to "<name>.png" in `pictureFolder`, if there is one.
    void snap(const std::string& name);
    /// The texts and glyphs that have been missing since the last call.
    std::set<std::string> takeProblems();

    ManualClock clock;
    TestServer server;
    /// Signed in as "Ada". Plays until another is named.
    TestPlayer player;
    ScriptedShell shell;
    RequestLog requests;
    /// May change each request before it is sent, to provoke a refusal.
    std::function<void(RemoteBindPayloadBaseRef<false>)> tamper;
    /// Looks at the game after every frame that is stepped.
    std::function<void()> watch;
    /// From the next launch, where the game sends its calls if not to the server itself, such as a relay.
    std::optional<libp::IPEndPoint> serverRoute;
    /// For a relay that holds replies on the stepped clock (`ReplyRelay::holdReplies`): given how many
    /// requests the game has sent, passes on the replies that are due and tells how many. The waits for the
    /// server then wait only for those, and the others stay in flight while the frames go on.
    std::function<std::size_t(std::size_t sent)> passReplies;
    /// The requests that the game has sent, over all launches.
    std::size_t requestsSentSoFar() const { return requestsSent; }

    /// These count from the next launch; the language only for a device that has not run the game yet.
    std::string language = "en";
    std::string packageFolder;
    /// At first the folder that QUANTIVER_SCREENSHOTS names.
    std::string pictureFolder;

private:
    static void require(bool condition, const std::string& complaint);

    TestPlayer& openAccount(TestPlayer& who, TestPlayer::Kind kind);
    void prepareProfile(TestPlayer& who) const;
    void observeGame();
    void awaitServer();
    void runFrame(float seconds);
    void waitForInput();
    void waitForFirstScene();
    void inspect();

    std::size_t requestsSent = 0;
    std::deque<TestPlayer> others;
    TestPlayer* current = &player;
    std::unique_ptr<GameApplication> game;
    std::set<Route> emptyRoutes;
    bool firstSceneIsEmpty = false;
    std::vector<Route> routesTaken;
    /// How many of them the waits have accounted for.
    std::size_t routesAwaited = 0;
    MissingContent missing;
};

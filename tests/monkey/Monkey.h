#pragma once

#include "foundation/log_sink.h"
#include "support/GameDriver.h"
#include "support/PlayDriver.h"
#include "support/ReplyRelay.h"

#include <atomic>
#include <deque>
#include <map>
#include <random>
#include <string>

/// Plays the real game at random: taps anywhere and on the controls that are drawn, drags, the back key,
/// spells in the background, and a server that refuses requests, damages its replies or falls silent for a
/// while. It stands behind a relay from its construction on. The same seed
/// gives the same run. Every so often it makes sure that the screen can still be left: that input opens
/// within a minute of game time, and that the back key and the confirming buttons lead out of the scene or
/// the game within a few rounds. Whenever the game has ended it is launched again at the next place.
///
/// What goes wrong throws `std::runtime_error` naming the seed, the event and the events before it.
class Monkey {
public:
    /// The places where a run begins, in the order it goes through them.
    enum class Start {
        Splash,
        Newcomer,
        Guest,
        Lobby,
        SharedDialog,
        Planets,
        Preview,
        LevelPlay,
        Invasion,
        TestPlay,
        Replay,
        TutorialPlay,
        Editor,
    };
    static constexpr int StartCount = static_cast<int>(Start::Editor) + 1;

    /// What a run went through.
    struct Tally {
        long long events = 0;
        int launches = 0;
        int probes = 0;
        /// Error overlays that came up while the server answered every request.
        int unprovokedErrors = 0;
        int damagedReplies = 0;
        /// Replies that the game refused as not fitting, those whose alert it showed, and those that came
        /// back to a scene that had gone.
        int unfitReplies = 0;
        int shownRefusals = 0;
        int refusalsOfGoneScenes = 0;
        /// Refusals of replies that did not fit that the scene that asked did not show; the first ends the
        /// run.
        int unshownRefusals = 0;
        std::map<Route, long long> eventsByRoute;
    };

    Monkey(GameDriver& game, unsigned seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// Runs that many events from `first` on.
    void run(long long events, Start first);
    /// Closes the game and brings the server back.
    void finish();

    const Tally& tally() const { return counted; }
    /// Every event that many events apart, and before the end.
    int probeEvery = 40;

private:
    void begin(Start start);
    void act();
    void probe();
    void note(std::string event);
    /// After every frame: a reply refused as not fitting must soon show its alert.
    void watchRefusals();
    [[noreturn]] void fail(const std::string& complaint) const;

    // Events
    void tapAnywhere();
    void tapControl();
    /// Holds for fewer frames than `holdChoices`, chosen at random.
    void tap(engine::Vec2 point, unsigned holdChoices);
    void dragAround();
    void pressBack();
    void wait();
    void goAway();
    void refuseRequests();
    void damageReply();
    void silenceServer();
    void wakeServer();

    // Looking
    BaseSceneEx* currentScene() const;
    bool isOver() const;
    std::vector<engine::Node*> controls() const;
    /// A shown, touchable control with that id on the top dialog or the scene, or null.
    engine::Node* shownControl(int id) const;
    /// The back button of the play's pause menu, if it is open.
    engine::Node* pauseMenuBack() const;
    engine::Vec2 anyPoint();
    void awaitInput(const std::string& what);

    GameDriver& game;
    ReplyRelay relay{game.server.endpoint()};
    PlayDriver play{game};
    unsigned seed;
    std::mt19937 chance;
    Start next = Start::Splash;
    long long eventNumber = 0;
    std::deque<std::string> recent;
    /// Events left until the server is started again; negative while it runs.
    int silentFor = -1;
    /// What the game had sent, and the relay heard, when the server fell silent.
    std::size_t sentBeforeSilence = 0;
    std::size_t heardBeforeSilence = 0;
    /// Requests still to be refused.
    int refusalsLeft = 0;
    /// The relay is to damage the next reply.
    bool damagePending = false;
    /// Events since the last fault was provoked.
    int calmFor = 0;
    std::string replayText;
    Tally counted;

    /// Lines that the log has said "does not fit", from any thread.
    std::atomic<int> unfitLines = 0;
    int unfitAccounted = 0;
    /// Refusals not yet shown, the scene that was on show when they came, and the frames since.
    int refusalsPending = 0;
    const BaseSceneEx* refusingScene = nullptr;
    int framesPending = 0;
    libp::log_sink previousSink;
};

std::string nameOf(Monkey::Start start);

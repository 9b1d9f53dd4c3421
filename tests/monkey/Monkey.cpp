/*
 * Plays the game with random events and fails when a screen cannot be left, a wait runs out or a
 * refused reply brings no alert. run opens the game whenever it is over, act draws one weighted
 * event, and probe looks now and then for a way out. Refusals, damaged replies and silences of the
 * server reach beyond the event that started them, so their state is kept in members that begin
 * and finish reset. The events and their details are drawn from one generator, so an added or
 * reordered draw changes what a seed plays. Failures leave run with the seed and the latest notes.
 */
#include "monkey/Monkey.h"

#include "builders/dialogs/DialogId.h"
#include "builders/dialogs/PauseMenu.h"
#include "builders/dialogs/UpperBar.h"
#include "engine/app/Director.h"
#include "foundation/geometry/random.h"
#include "game/rules/TutorialStage.h"
#include "maps/MapFiles.h"
#include "scenes/lobby/LobbyIds.h"
#include "scenes/play/PlayIds.h"
#include "scenes/play/PlayScene.h"
#include "services/files/ResourceBank.h"
#include "services/remote/RemoteBind.h"
#include "services/shell/ShellSignals.h"
#include "support/UiFixture.h"

#include <array>
#include <sstream>

using engine::Node;
using engine::Vec2;

namespace {

// Counts notes rather than events: a single probe can write many of them.
constexpr std::size_t EventsRemembered = 40;
/// Rounds of the back key and confirming taps that must lead out of a scene.
constexpr int ProbeRounds = 16;
/// Events after the last refusal or silence from which an error overlay is unprovoked.
constexpr int CalmEvents = 60;
constexpr long long InputPatienceMs = 60'000;
/// How long a refusal of a reply that did not fit may take to show its alert: some wait until the scene is
/// idle.
constexpr int RefusalPatienceFrames = 600;
const std::string OpponentMaze = "opponents/opponent_03";

/// The ways into the shared dialogs from the lobby.
constexpr std::array DialogButtons{upper_bar::RubyShopButton, upper_bar::FuelShopButton,
                                   upper_bar::OptionsButton,  upper_bar::LeagueButton,
                                   lobby::DefenceLogButton,   lobby::OutfitButton};

// A visible node under a hidden parent is not to be seen, so the check climbs up to the root.
bool isShown(const Node& node)
{
    return node.isRunning() && node.isVisible() && (!node.getParent() || isShown(*node.getParent()));
}

bool isOnScreen(Vec2 point)
{
    const engine::Size screen = engine::visibleSize();
    return engine::Rect(0, 0, screen.width, screen.height).contains(point);
}

// A node counts as lying within itself, and null lies within nothing.
bool isWithin(const Node* node, const Node& ancestor)
{
    for (; node; node = node->getParent()) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

// A hidden node ends the search below it. One that is untouchable or off the screen is merely not
// collected, and its children are still looked at. The pointers are borrowed from the tree and
// last no longer than its nodes.
void collectControls(Node& root, std::vector<Node*>& found)
{
    if (!root.isVisible())
        return;
    if (const auto* control = dynamic_cast<InteractiveNode*>(&root);
        control && control->isTouchable() && isOnScreen(middleOf(root)))
        found.push_back(&root);
    for (const auto& child : root.getChildren())
        collectControls(*child, found);
}

std::string pointText(Vec2 point)
{
    return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
}

/// Whether the error overlay's tap area, rather than a dialog opened after it, takes the touches.
bool isOverlayOnTop(BaseSceneEx& scene)
{
    return scene.getSurfaceCount() > 0 && scene.getSurfaceBack().contains(BaseSceneEx::ErrorOverlayKey);
}

} // namespace

// The names stand in the order of the Start values, which serve as the index, so a new start needs
// its name at the same position.
std::string nameOf(Monkey::Start start)
{
    static constexpr std::array Names{"splash",  "newcomer", "guest", "lobby",    "shared dialog",
                                      "planets", "preview",  "level", "invasion", "test play",
                                      "replay",  "tutorial", "editor"};
    return Names.at(static_cast<std::size_t>(start));
}

Monkey::Monkey(GameDriver& driver, unsigned runSeed) : game(driver), seed(runSeed), chance(runSeed)
{
    // Setting a sink hands back the one before it. An empty sink is set first to get hold of the
    // old one, which the new sink then forwards its lines to.
    previousSink = libp::set_log_sink({});
    libp::set_log_sink([this, forward = previousSink](std::string_view line) {
        if (line.find("RemoteBind: the reply to") != std::string_view::npos)
            ++unfitLines;
        if (forward)
            forward(line);
    });
    // The sink above does no more than count; this callback later compares the count with what has
    // been dealt with.
    game.watch = [this] { watchRefusals(); };
    // The game talks to the relay instead of the server, which lets the monkey damage replies and
    // cut the line.
    game.serverRoute = relay.endpoint();
    play.addOpponent("Rival", OpponentMaze);
    game.tamper = [this](RemoteBindPayloadBaseRef<false> request) {
        // refusalsLeft is the number of requests still to be spoiled. Each one uses up one and
        // restarts the calm, since the error that may follow has been provoked.
        if (refusalsLeft <= 0)
            return;
        --refusalsLeft;
        calmFor = 0;
        if (chance() % 2 == 0)
            request.category(-1);
        else
            request.extra(std::string("nonsense"));
        note("  refused " + RemoteBind::conv_signal_to_text(request.signal()).make_str());
    };
}

Monkey::~Monkey()
{
    // The callback holds this, and the game lives on after the monkey. The log likewise gets back
    // the sink that it had before.
    game.watch = nullptr;
    libp::set_log_sink(previousSink);
}

// Running

void Monkey::run(long long events, Start first)
{
    next = first;
    for (long long done = 0; done < events; ++done) {
        ++eventNumber;
        try {
            // The count of launches makes the first event open the game, whatever isOver says of
            // one that has not been started.
            if (isOver() || counted.launches == 0)
                begin(next);
            act();
            // The event number runs on over several calls of run, so probes keep their rhythm.
            // Each call also ends with one.
            if (eventNumber % probeEvery == 0 || done + 1 == events)
                probe();
        } catch (const std::exception& failure) {
            // fail throws from within the handler, so run ends here and this event is not added to
            // the counts.
            fail(failure.what());
        }
        ++counted.events;
        ++calmFor;
    }
}

// Closes the game and then ends whatever was still going on: a cut line, a stopped server and
// refusals not yet used. A silentFor of -1 means that no silence is running, whereas 0 would wake
// the server at the next event.
void Monkey::finish()
{
    game.close();
    relay.cutLine(false);
    if (!game.server.isRunning())
        game.server.start();
    silentFor = -1;
    refusalsLeft = 0;
}

void Monkey::begin(Start start)
{
    // Refusals that still wait for an alert belong to a scene that is about to go, so they are
    // counted as such and not held against the new one.
    counted.refusalsOfGoneScenes += std::exchange(refusalsPending, 0);
    refusingScene = nullptr;
    refusalsLeft = 0;
    // Takes back damage that no reply has met so far.
    relay.damageNext({}, {});
    damagePending = false;
    // The server is woken before the launch, as the start has to get its answers.
    if (!game.server.isRunning())
        wakeServer();
    ++counted.launches;
    note("begin at the " + nameOf(start));
    // The game's own random numbers are seeded from the monkey's, so they follow from the run's
    // seed too.
    libp::seed_random(chance());
    // The starts take turns, and the remainder leads from the last one back to the first.
    next = static_cast<Start>((static_cast<int>(start) + 1) % StartCount);

    const int stars = static_cast<int>(chance() % 11);
    game.server.edit(game.player.id, [this](server::User user) {
        user.gold(static_cast<int>(chance() % 40'000));
        user.ruby(static_cast<int>(chance() % 800));
    });
    // As many levels of the first planet as were drawn, 0 to 10, get 1, 2, 3, 1 and so on stars.
    for (int level = 0; level < stars; ++level)
        game.server.setStars(game.player.id, 0, level, 1 + level % 3);

    // These three open the game in their own way and return. The other starts share the launch
    // below and go on from where it settles.
    switch (start) {
    case Start::Splash: game.launch(game.player); return;
    case Start::Newcomer:
        game.launch(game.addNewcomer("Newcomer " + std::to_string(counted.launches)));
        return;
    case Start::Guest: game.start(game.addGuest()); return;
    default: break;
    }
    game.start(game.player);
    game.settle();
    switch (start) {
    case Start::SharedDialog:
        // If the button is not found, the run simply goes on in the lobby.
        if (Node* button = game.find(DialogButtons.at(chance() % DialogButtons.size())))
            game.tap(*button);
        break;
    case Start::Planets: game.goTo(Route::Level); break;
    case Start::Preview:
        // The payload is filled before the scene is opened, so that the maze is in place when the
        // preview starts.
        GameDriver::payload().category(1);
        GameDriver::payload().map(libp::shared_buf::create_from_string(maps::readMap(OpponentMaze).c_str()));
        game.goTo(Route::Preview);
        break;
    // Opens the last level that was given stars, or the first if there are none: 5 gives level 4,
    // and 0 gives level 0.
    case Start::LevelPlay: play.openLevel(0, std::max(0, stars - 1)); break;
    case Start::Invasion: play.openInvasion(); break;
    case Start::TestPlay: play.openTest(simpleMaze({0, 1})); break;
    case Start::Replay:
        // Loaded at the first replay and kept for the later ones.
        if (replayText.empty())
            replayText = ResourceBank::instance()->load("replay_tutorial.ns").make_str();
        play.openReplay(replayText, 1 + static_cast<int>(chance() % 3));
        break;
    case Start::TutorialPlay: play.openTutorial(0); break;
    case Start::Editor: game.goTo(Route::Editor); break;
    default: break;
    }
}

void Monkey::act()
{
    // Counts a silence down by one for each event. From 2, the values tested are 2, 1 and 0, so
    // the third event from then wakes the server. At -1 the first condition fails and nothing is
    // counted.
    if (silentFor >= 0 && silentFor-- == 0)
        wakeServer();
    counted.eventsByRoute[game.route()]++;

    const std::array<std::pair<int, void (Monkey::*)()>, 9> events{{
        {34, &Monkey::tapControl},
        {18, &Monkey::tapAnywhere},
        {10, &Monkey::dragAround},
        {12, &Monkey::pressBack},
        {14, &Monkey::wait},
        {4, &Monkey::goAway},
        {4, &Monkey::refuseRequests},
        {3, &Monkey::damageReply},
        {2, &Monkey::silenceServer},
    }};
    // The weights are summed here, so they need not come to 100 and one can be changed alone. At
    // present they make 101.
    int total = 0;
    for (const auto& [weight, event] : events)
        total += weight;
    int pick = static_cast<int>(chance() % static_cast<unsigned>(total));
    // Takes off weight after weight until the pick falls below zero. A pick of 40 becomes 6 after
    // the 34 of tapControl and then -12, which chooses tapAnywhere.
    for (const auto& [weight, event] : events) {
        if ((pick -= weight) < 0) {
            (this->*event)();
            break;
        }
    }

    // The reply may come long after it was asked for.
    if (damagePending && relay.hasDamaged()) {
        // The calm is restarted when the damage arrives, not when it was ordered, because an error
        // that it causes cannot show any earlier.
        damagePending = false;
        calmFor = 0;
        ++counted.damagedReplies;
        note("  a reply was damaged");
    }
    // An overlay counts as unprovoked when the server runs and more than CalmEvents events have
    // passed without a refusal, damage or silence. Resetting the calm keeps one lasting overlay
    // from being counted at each event. It is counted and noted, but does not end the run.
    if (const BaseSceneEx* scene = currentScene();
        scene && scene->isErrorShown() && calmFor > CalmEvents && game.server.isRunning()) {
        ++counted.unprovokedErrors;
        calmFor = 0;
        note("  an error overlay: " + testing::PrintToString(game.texts()));
    }
}

// Events

void Monkey::tapAnywhere()
{
    const Vec2 point = anyPoint();
    note("tap at " + pointText(point));
    tap(point, 4);
}

void Monkey::tapControl()
{
    const std::vector<Node*> found = controls();
    // A screen without controls still gets its event; an empty list would also make the remainder
    // below divide by zero.
    if (found.empty()) {
        tapAnywhere();
        return;
    }
    const engine::Ref<Node> target(found.at(chance() % found.size()));
    const Vec2 point = middleOf(*target);
    note("tap a control at " + pointText(point));
    tap(point, 3);
}

// The touch is held for 0 to holdChoices - 1 frames, so 4 allows 0 to 3. holdChoices must not be
// 0, as it is a divisor.
void Monkey::tap(Vec2 point, unsigned holdChoices)
{
    GameDriver::input().touchBegan(point);
    game.step(static_cast<int>(chance() % holdChoices));
    GameDriver::input().touchEnded(point);
    game.step();
}

void Monkey::dragAround()
{
    const std::vector<Node*> found = controls();
    // About half the drags start in the middle of a control. The others start anywhere, as do all
    // drags on a screen without controls, where the second draw is skipped.
    const Vec2 from =
        found.empty() || chance() % 2 == 0 ? anyPoint() : middleOf(*found.at(chance() % found.size()));
    const Vec2 to = anyPoint();
    const int moves = 1 + static_cast<int>(chance() % 12);
    note("drag from " + pointText(from) + " to " + pointText(to));
    dragAcross(GameDriver::input(), from, to, moves, [this] { game.step(); });
    game.step();
}

void Monkey::pressBack()
{
    note("back");
    GameDriver::input().keyPressed(engine::Key::Back);
    GameDriver::input().keyReleased(engine::Key::Back);
    game.step();
}

void Monkey::wait()
{
    // About one wait in four is a single late frame, between 100 and 5099 ms after the last, to
    // try long time steps. The others are 1 to 150 ordinary frames.
    if (chance() % 4 == 0) {
        const long long ms = 100 + chance() % 5000;
        note("a frame after " + std::to_string(ms) + " ms");
        game.stepAfter(ms);
    } else {
        const int frames = 1 + static_cast<int>(chance() % 150);
        note("wait " + std::to_string(frames) + " frames");
        game.step(frames);
    }
}

void Monkey::goAway()
{
    // Reaches from a fifth of a second to an hour.
    static constexpr std::array Absences{200LL, 5'000LL, 90'000LL, 3'600'000LL};
    const long long ms = Absences.at(chance() % Absences.size());
    note("away for " + std::to_string(ms) + " ms");
    game.stayAway(ms);
    game.step();
}

void Monkey::refuseRequests()
{
    // Adds to the refusals not yet used: with 2 left, a draw of 3 makes 5.
    refusalsLeft += 1 + static_cast<int>(chance() % 3);
    note("refuse the next " + std::to_string(refusalsLeft) + " requests");
    game.step();
}

void Monkey::damageReply()
{
    using Record = libp::DynamicMap<std::string>;
    // Makes a damage that overrides one field of the reply's local record and keeps its other
    // fields. A reply without such a record gets one that holds this field alone. Key and value
    // are captured by copy, because the damage is run long after this call has returned.
    const auto settingLocal = [](const char* key, libp::Dynamic value) -> ReplyRelay::Damage {
        return [key, value](libp::Dynamic& reply) {
            Record& fields = reply.cast<Record>();
            Record local = fields.contains("local") && fields.get("local").cast_check<Record>()
                               ? fields.get<Record>("local")
                               : Record();
            local.insert_override(key, value);
            fields.insert_override("local", std::move(local));
        };
    };
    // The loop goes on while there are at most 10,000 numbers, which leaves 10,001. They are
    // spread by a remainder instead of rising steadily: 0, 7919, 15838 and, at index 13, 2944.
    // Being static, the list can be used by the damage below without a capture.
    static const auto longList = [] {
        libp::DynamicList numbers;
        while (numbers.size() <= 10'000)
            numbers.push_back(numbers.size() * 7919 % 100'003);
        return numbers;
    }();
    static const std::array<std::pair<const char*, ReplyRelay::Damage>, 9> Damages{{
        {"a code of another kind",
         [](libp::Dynamic& reply) { reply.cast<Record>().insert_override("code", 0LL); }},
        {"an answer of another kind",
         [](libp::Dynamic& reply) { reply.cast<Record>().insert_override("ret", std::string("nonsense")); }},
        {"a record that is not a map",
         [](libp::Dynamic& reply) { reply.cast<Record>().insert_override("local", 3); }},
        {"a token too short",
         [](libp::Dynamic& reply) {
             reply.cast<Record>().insert_override("token", libp::DynamicList{"android"});
         }},
        {"an answer of 10,001 elements",
         [](libp::Dynamic& reply) { reply.cast<Record>().insert_override("ret", longList); }},
        {"gold below nothing", settingLocal("gold", std::numeric_limits<int>::min())},
        {"fuel below nothing", settingLocal("fuel", -1)},
        {"a mine emptied before the clock began",
         settingLocal("mine_last", std::numeric_limits<long long>::min())},
        {"a server time before the clock began",
         [](libp::Dynamic& reply) {
             reply.cast<Record>().insert_override("time", -9'000'000'000'000'000'000LL);
         }},
    }};
    const auto& [name, damage] = Damages.at(chance() % Damages.size());
    note(std::string("damage the next reply: ") + name);
    // The condition accepts any request, so the damage falls on whichever reply comes next. act
    // finds out later that it has happened.
    relay.damageNext([](RemoteBindPayloadBaseRef<true> /*request*/) { return true; }, damage);
    damagePending = true;
    game.step();
}

void Monkey::silenceServer()
{
    // A silence is not laid over another, since that would overwrite the counts that wakeServer
    // needs from the beginning of the first.
    if (silentFor >= 0)
        return;
    silentFor = 1 + static_cast<int>(chance() % 25);
    calmFor = 0;
    note("the server falls silent for " + std::to_string(silentFor) + " events");
    // Both counts are taken before the line is cut. If 41 requests were sent and 40 heard by now,
    // and 44 are sent by the end, wakeServer waits until the relay has heard 43.
    sentBeforeSilence = game.requestsSentSoFar();
    heardBeforeSilence = relay.requestsSoFar();
    relay.cutLine(true);
    game.server.stop();
    game.step();
}

void Monkey::wakeServer()
{
    // What was sent to the silent server is lost; it must time out before the server may answer again.
    if (game.route() == Route::Startup || currentScene()) {
        // If the wait runs out, the line and the server are put right before the error goes on, so
        // that the failure does not leave them dead.
        try {
            game.waitUntil([] { return !RemoteBind::instance()->hasRequestsInFlight(); }, "lost requests");
        } catch (const std::runtime_error&) {
            relay.cutLine(false);
            game.server.start();
            throw;
        }
    }
    // The relay must have heard, and lost, all that was sent meanwhile, or it would pass it on to the server
    // that starts now.
    relay.awaitRequests(heardBeforeSilence + (game.requestsSentSoFar() - sentBeforeSilence));
    relay.cutLine(false);
    note("the server answers again");
    game.server.start();
    silentFor = -1;
    calmFor = 0;
}

void Monkey::watchRefusals()
{
    // Each refused reply gets one outcome: its alert was shown, its scene went away first, or
    // neither came about within RefusalPatienceFrames calls, which is an error.
    const BaseSceneEx* scene = currentScene();
    // unfitLines is the running total from the log and unfitAccounted the part already dealt with,
    // so the difference is what is new.
    if (const int unfit = unfitLines.load(); unfit > unfitAccounted) {
        counted.unfitReplies += unfit - unfitAccounted;
        // The scene and the frame count are set when nothing was pending. Refusals that come later
        // join the wait that is already running.
        if (refusalsPending == 0) {
            refusingScene = scene;
            framesPending = 0;
        }
        refusalsPending += unfit - unfitAccounted;
        unfitAccounted = unfit;
    }
    if (refusalsPending == 0)
        return;
    // Books all pending refusals under one outcome, so a single alert answers for several of them.
    const auto settle = [this](int& count) {
        count += std::exchange(refusalsPending, 0);
        refusingScene = nullptr;
    };
    if (scene && (scene->isErrorShown() || game.showsText("An error occured")))
        settle(counted.shownRefusals);
    else if (scene != refusingScene || isOver())
        settle(counted.refusalsOfGoneScenes);
    else if (++framesPending > RefusalPatienceFrames) {
        // Settled before the throw, so that the same refusals are not reported a second time.
        settle(counted.unshownRefusals);
        throw std::runtime_error("a reply that did not fit was refused without a word; the screen says " +
                                 testing::PrintToString(game.texts()));
    }
}

// Leaving

void Monkey::probe()
{
    ++counted.probes;
    // The scene may still be in a transition, when it would ignore the back key and seem
    // impossible to leave.
    awaitInput("input to open");
    // Held, since the probe looks at it after it has been left.
    const engine::Ref<BaseSceneEx> from(currentScene());
    // Where the back key asks the shell to quit, the scene stays as it is. One more such signal
    // than before therefore counts as a way out.
    const std::size_t quitQuestions = game.shell.sent(shell::code::Quit).size();
    const auto hasLeft = [&] {
        return isOver() || currentScene() != from.get() || from->isLeaving() ||
               game.shell.sent(shell::code::Quit).size() > quitQuestions;
    };
    note("probe: leave the scene");
    // A dialog that the probe's own step opened asks to confirm the way out; any other is closed.
    bool opened = false;
    bool backDidNothing = false;
    // A round takes the first step that applies, lets half a second of the game pass and then
    // compares the number of dialogs with the one before.
    for (int round = 0; round < ProbeRounds && !hasLeft(); ++round) {
        const int dialogs = from->getDialogStack();
        bool pressedBack = false;
        if (from->isErrorShown() && isOverlayOnTop(*from)) {
            note("  tap the error overlay");
            game.tapAt({10, 10});
        } else if (from->isErrorShown()) {
            // A dialog that opened after the overlay takes its touches; the back key leaves all the same.
            note("  back under the error overlay");
            game.pressBack();
        } else if (GameDriver::session().tutorial().stage == TutorialStage::FirstPlay) {
            // The first play of the tutorial has no way out but to be played.
            return;
        } else if (Node* yes = opened ? shownControl(DialogId::Yes) : nullptr) {
            note("  yes");
            game.tap(*yes);
        } else if (Node* back = pauseMenuBack()) {
            note("  the pause menu's back");
            game.tap(*back);
        } else if (backDidNothing) {
            // Some screens wait for a tap before the back key means anything.
            tapControl();
        } else {
            note("  back");
            game.pressBack();
            pressedBack = true;
        }
        game.stepFor(500);
        // True just when this round's step brought up a dialog, so the next round may answer yes
        // to it.
        opened = from->getDialogStack() > dialogs;
        // A back key that closed a dialog has done something, so the next round presses it again
        // instead of tapping.
        backDidNothing = pressedBack && from->getDialogStack() == dialogs;
        if (!hasLeft())
            awaitInput("input to open again");
    }
    if (hasLeft())
        return;
    // Collects for the complaint what may be holding the scene: open dialogs and, in a play,
    // whether the board runs.
    std::string state = std::to_string(from->getDialogStack()) + " dialogs";
    if (const auto* playing = BaseScene::getCurrentScene<PlayScene>())
        state += playing->getBoard().isEnabled() ? ", a running board" : ", a stopped board";
    throw std::runtime_error("the screen cannot be left; it has " + state + " and says " +
                             testing::PrintToString(game.texts()));
}

// The wait also ends when the scene changes or goes, when an error shows or when the game is over,
// as the old scene's input no longer matters then.
void Monkey::awaitInput(const std::string& what)
{
    const BaseSceneEx* from = currentScene();
    game.waitUntil(
        [&] {
            const BaseSceneEx* scene = currentScene();
            return isOver() || scene != from || !scene || scene->canAcceptInput() || scene->isErrorShown();
        },
        what, InputPatienceMs);
    // Between two scenes there is none. On return there is a current scene or the game is over,
    // and probe tests the latter before it touches the scene.
    while (!isOver() && !currentScene())
        game.step();
}

// Looking

Node* Monkey::pauseMenuBack() const
{
    const auto* playing = BaseScene::getCurrentScene<PlayScene>();
    const Node* menu = playing ? playing->getMarkedNode(PlayId::PauseMenu) : nullptr;
    Node* back = menu ? shownControl(pause_menu::BackButton) : nullptr;
    // The button is looked up by its id in the whole game, so one found outside the pause menu is
    // turned down.
    return back && isWithin(back, *menu) ? back : nullptr;
}

BaseSceneEx* Monkey::currentScene() const
{
    return BaseScene::getCurrentScene<BaseSceneEx>();
}

bool Monkey::isOver() const
{
    return game.hasEnded();
}

std::vector<Node*> Monkey::controls() const
{
    // Collected anew for each use, since nodes may be gone after the next step. With no running
    // scene the list is empty.
    std::vector<Node*> found;
    if (Node* scene = engine::Director::instance().getRunningScene())
        collectControls(*scene, found);
    return found;
}

// Returns the control just when a tap would reach it now: a dialog is open, and the control is
// touchable, shown, on the screen and on the top input surface. Otherwise the result is null.
Node* Monkey::shownControl(int id) const
{
    BaseSceneEx* scene = currentScene();
    if (!scene || scene->getDialogStack() == 0 || scene->getSurfaceCount() == 0)
        return nullptr;
    Node* found = game.find(id);
    // The cast turns a null node into null, so the check below covers a control that was not found
    // too.
    const auto* control = dynamic_cast<InteractiveNode*>(found);
    if (!control || !control->isTouchable() || !isShown(*found) || !isOnScreen(middleOf(*found)))
        return nullptr;
    // Only what lies on the top input surface, as the dialogs do, takes the tap.
    for (const auto& [key, owner] : scene->getSurfaceBack()) {
        if (isWithin(found, *owner))
            return found;
    }
    return nullptr;
}

Vec2 Monkey::anyPoint()
{
    const engine::Size screen = engine::visibleSize();
    std::uniform_real_distribution<float> across(0, screen.width);
    std::uniform_real_distribution<float> down(0, screen.height);
    // Drawn in a statement of its own, so that x plainly takes its number from the generator
    // before y.
    const float x = across(chance);
    return {x, down(chance)};
}

// Reporting

void Monkey::note(std::string event)
{
    // The notes of one event share its number, and the oldest note makes room for the newest.
    recent.push_back(std::to_string(eventNumber) + ": " + std::move(event));
    if (recent.size() > EventsRemembered)
        recent.pop_front();
}

// Throws in any case. The seed and the event number tell which run to repeat and how far to follow
// it.
void Monkey::fail(const std::string& complaint) const
{
    std::ostringstream text;
    text << "seed " << seed << ", event " << eventNumber << ": " << complaint << "\nthe last events:";
    for (const std::string& event : recent)
        text << "\n  " << event;
    throw std::runtime_error(text.str());
}

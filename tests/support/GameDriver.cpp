/*
 * Plays the game against a test server on a clock that moves along with the stepped frames. launch
 * builds the game, writes the player's settings file, hooks into requests and routes, and then
 * starts it. Most other calls come down to waitUntil, which steps frames until a condition holds.
 * Each frame waits for the server before and after it runs, so the speed of the replies doesn't
 * matter. The routes noted by the detour tell the waits whether a scene is new, and inspections
 * along the way gather missing content.
 */
#include "support/GameDriver.h"

#include "engine/app/Director.h"
#include "engine/images/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "foundation/geometry/random.h"
#include "foundation/time/TimeSpan.h"
#include "services/files/IoHandle.h"
#include "services/remote/RemoteBind.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <cstdlib>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

/// Real time, and only ever used up if the server is broken.
constexpr long long ServerPatienceMs = 120'000;
constexpr long long LongestLeapMs = libp::MillisPerMinute;
// At 1/60 s a frame this is a quarter of a second, so a text that shows for less can slip by
// unless another call inspects meanwhile.
constexpr int FramesBetweenInspections = 15;
constexpr long long FirstGuestIndex = 100'000'000'000;

class EmptyScene : public BaseSceneEx {
public:
    bool init() override
    {
        pushSurface();
        return BaseSceneEx::init();
    }

    BaseSceneEx* create_inst() override { return engine::create<EmptyScene>(); }
};

/// Looks among the marked nodes and the controls of a panel, and of the panels within it.
Node* findIn(const InteractiveNode& owner, int id)
{
    if (Node* marked = owner.getMarkedNode(id))
        return marked;
    if (const auto* container = dynamic_cast<const ContainerNode*>(&owner)) {
        for (const auto& [key, control] : container->getInteractiveMap()) {
            if (Node* found = key == id ? control.get() : findIn(*control, id))
                return found;
        }
    }
    return nullptr;
}

/// What is drawn last is asked first.
Node* findBelow(const Node& root, int id)
{
    // The panels of a node come before its children, and the last child before the first, so of
    // two siblings with the same id the upper one is found.
    const auto* owner = dynamic_cast<const InteractiveNode*>(&root);
    Node* found = owner ? findIn(*owner, id) : nullptr;
    for (auto child = root.getChildren().rbegin(); !found && child != root.getChildren().rend(); ++child)
        found = findBelow(**child, id);
    return found;
}

// One hidden ancestor is enough to hide the node, so the check climbs to the root.
bool isShown(const Node& node)
{
    return node.isRunning() && node.isVisible() && (!node.getParent() || isShown(*node.getParent()));
}

} // namespace

GameDriver::GameDriver(const std::string& promotionCodes)
    : server(promotionCodes), packageFolder(QUANTIVER_PACKAGE_DIR)
{
    player.nativeId = "Ada";
    openAccount(player, TestPlayer::Kind::SignedIn);
    // Without replacing, a driver that is already set in the environment stays in force.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    engine::Texture::setDecoding(engine::Texture::Decoding::AtFirstUse);
    if (const char* folder = std::getenv("QUANTIVER_SCREENSHOTS"))
        pictureFolder = folder;
    libp::seed_random(1);
}

GameDriver::~GameDriver()
{
    // The detour holds this driver, so it is removed, and the game shut down, while the members
    // are still there.
    close();
}

void GameDriver::require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

// Players

TestPlayer& GameDriver::addNewcomer(const std::string& name)
{
    // A deque leaves its elements in place when it grows at the end, so the references handed out
    // earlier, and `current`, stay valid.
    TestPlayer& added = others.emplace_back();
    added.nativeId = name;
    return added;
}

TestPlayer& GameDriver::addPlayer(const std::string& name)
{
    return openAccount(addNewcomer(name), TestPlayer::Kind::SignedIn);
}

TestPlayer& GameDriver::addGuest()
{
    // The number is worked out before the player is added: the first guest gets 100000000000 if
    // there are no others yet. Named players count too, which leaves gaps but no duplicates.
    return openAccount(addNewcomer(std::to_string(FirstGuestIndex + others.size())), TestPlayer::Kind::Guest);
}

TestPlayer& GameDriver::openAccount(TestPlayer& who, TestPlayer::Kind kind)
{
    who.kind = kind;
    who.id = server.addPlayer(who.nativeId);
    return who;
}

// Starting and closing

void GameDriver::launch(TestPlayer& who)
{
    close();
    // A relaunch of the same player leaves the shell's identity alone, so a test can change it
    // between launches. Another player, or an empty identity, sets it anew.
    if (current != &who || !shell.playerId) {
        // The game services know a guest as someone who has yet to play.
        shell.playerId = shell.nickname = who.kind == TestPlayer::Kind::Guest ? "Former guest" : who.nativeId;
    }
    current = &who;
    const libp::IPEndPoint& calls = serverRoute.value_or(server.endpoint());
    game = std::make_unique<GameApplication>(LaunchSettings{.packageFolder = packageFolder,
                                                            .profileFolder = who.profile.path(),
                                                            .server = calls,
                                                            .secondServer = calls,
                                                            .publisherPage = "https://example.com/games",
                                                            .supportAddress = "support@example.com"});
    // This comes after the application has been built with the profile folder and before it
    // launches, so the launch finds the finished file.
    prepareProfile(who);
    observeGame();
    game->launch({.offscreen = true});
    // Routes taken during the launch count as seen, so waitForScene needs a newer one.
    routesAwaited = routesTaken.size();
    step();
}

void GameDriver::prepareProfile(TestPlayer& who) const
{
    // Has to be asked before the save below creates the file. A device that has played before
    // keeps its language and account.
    const bool isNew = !IoHandle::instance()->isFileExists(AppConf::FileName);
    settings().load();
    if (isNew) {
        settings().locale(language);
        settings().localid(who.kind == TestPlayer::Kind::Newcomer ? 0 : who.id);
        if (who.kind == TestPlayer::Kind::SignedIn)
            settings().loginid(std::to_string(who.id));
    }
    // The exchange empties the function before it is used, so it applies to one launch only.
    if (const auto prepare = std::exchange(who.prepareSettings, {}))
        prepare(settings());
    settings().save();
    settings().reset();
    // Comes last, as a save after it would overwrite the damaged bytes.
    if (const auto damage = std::exchange(who.damageSettings, {})) {
        IoHandle* io = IoHandle::instance();
        const std::string file = damage(io->readBinaryFile(AppConf::FileName).make_str());
        io->writeBinaryFile(AppConf::FileName, file.data(), static_cast<int>(file.size()));
    }
}

void GameDriver::observeGame()
{
    shell.connect();
    missing.listenToTexts();
    RemoteBind::instance()->setObserver([this](RemoteBindPayloadBaseRef<true> request) {
        // Tampering comes before the log, so `requests` holds the request as changed.
        if (tamper)
            tamper(request.cast_mutable());
        requests.add(request);
        ++requestsSent;
    });
    Routes::setDetour([this](Route route) -> BaseSceneEx* {
        routesTaken.push_back(route);
        // For Startup the first test fails and the exchange is not reached, so the flag survives
        // until the first route after it.
        const bool isFirst = route != Route::Startup && std::exchange(firstSceneIsEmpty, false);
        // A newcomer has no account ID until the game has signed in. It is picked up at the first
        // route after that.
        if (session().localuser_loaded())
            current->id = user().idx_user();
        return isFirst || emptyRoutes.contains(route) ? engine::create<EmptyScene>() : nullptr;
    });
}

void GameDriver::start(TestPlayer& who)
{
    launch(who);
    waitForFirstScene();
}

void GameDriver::startEmpty(TestPlayer& who)
{
    launch(who);
    // Set after launch, because the close within it clears the flag.
    firstSceneIsEmpty = true;
    waitForFirstScene();
}

void GameDriver::waitForFirstScene()
{
    waitUntil([this] { return route() != Route::Startup && scene().isRunning(); }, "the first scene");
}

void GameDriver::close()
{
    // Looks once more while the last scene still exists.
    inspect();
    game.reset();
    Routes::setDetour({});
    firstSceneIsEmpty = false;
}

bool GameDriver::hasEnded() const
{
    return game && Director::instance().hasEnded();
}

// Scenes

void GameDriver::goTo(Route route)
{
    // Noted before navigating, so that an earlier visit to the same route doesn't satisfy the
    // wait.
    routesAwaited = routesTaken.size();
    scene().navigate(route);
    waitForScene(route);
}

InteractiveNode& GameDriver::dialog() const
{
    InteractiveNode* top = dialogCount() > 0 ? scene().getDialog() : nullptr;
    require(top != nullptr, "no dialog is on top");
    return *top;
}

// Time

void GameDriver::awaitServer()
{
    require(game != nullptr, "the game has not been started");
    // With the server stopped no reply can come, so frames go on and the game can run into its own
    // timeouts.
    if (!server.isRunning())
        return;
    RemoteBind& remote = *RemoteBind::instance();
    std::size_t leaving = 0;
    if (passReplies) {
        const std::size_t inFlight = remote.requestsInFlight();
        // With five requests in flight and two replies passed on, three may stay open. The minimum
        // keeps the unsigned difference from wrapping if more are reported than are in flight.
        leaving = inFlight - std::min(inFlight, passReplies(requestsSent));
    }
    require(remote.awaitReplies(ServerPatienceMs, leaving), "the server does not answer");
}

void GameDriver::runFrame(float seconds)
{
    RemoteBind::instance()->expireOverdueRequests();
    Director::instance().step(seconds);
    if (Director::instance().getFrameCount() % FramesBetweenInspections == 0)
        inspect();
    if (watch)
        watch();
    awaitServer();
}

void GameDriver::step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // A test may have sent something since the last frame. Its reply has to arrive before the
        // clock moves, or the server's work would seem to take game time.
        awaitServer();
        clock.advanceSeconds(Director::FrameSeconds);
        runFrame(Director::FrameSeconds);
    }
}

void GameDriver::stepFor(long long ms)
{
    // Goes by the clock and not by a count of frames: 90 ms takes six frames of about 16.7 ms.
    for (const long long end = libp::monotonic_now() + ms; libp::monotonic_now() < end;)
        step();
}

void GameDriver::stepAfter(long long ms)
{
    awaitServer();
    clock.advance(ms);
    runFrame(static_cast<float>(ms) / libp::MillisPerSecond);
}

void GameDriver::skip(long long ms)
{
    const long long end = libp::monotonic_now() + ms;
    do {
        waitUntil([this] { return !scene().hasQueuedCalls(); }, "the server calls");
        // A skip of 150,000 ms leaps twice by 60,000 and then by the rest, less what the frames of
        // the waits have used up. If those have already passed the end, the clamp makes the leap
        // 0.
        stepAfter(std::clamp(end - libp::monotonic_now(), 0LL, LongestLeapMs));
    } while (libp::monotonic_now() < end);
}

void GameDriver::stayAway(long long ms)
{
    awaitServer();
    game->enterBackground();
    // The whole absence is a single frame, however long, and not split into leaps as in skip.
    stepAfter(ms);
    game->enterForeground();
}

void GameDriver::waitUntil(const std::function<bool()>& condition, const std::string& what,
                           long long patienceMs)
{
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // patience is time on the stepped clock, about 3600 frames by default.
    for (const long long end = libp::monotonic_now() + patienceMs; !condition(); step()) {
        if (libp::monotonic_now() > end)
            throw std::runtime_error("waited in vain for " + what + "; the screen says " +
                                     testing::PrintToString(texts()));
    }
}

void GameDriver::settle()
{
    // Gives what was just set off a frame to begin, as otherwise the scene could still look
    // settled from before.
    step();
    waitUntil([this] { return scene().isRunning() && !scene().hasQueuedCalls() && scene().canAcceptInput(); },
              "the scene to settle");
}

void GameDriver::waitForScene(Route wanted)
{
    const auto hasArrived = [&] {
        return routesTaken.size() > routesAwaited && route() == wanted && scene().isRunning();
    };
    waitUntil(hasArrived, "the scene of route " + std::to_string(static_cast<int>(wanted)));
    // Uses up the routes so far, so that the next wait for the same route needs another visit.
    routesAwaited = routesTaken.size();
}

InteractiveNode& GameDriver::waitForDialog()
{
    waitUntil([this] { return dialogCount() > 0 && !scene().hasQueuedCalls() && scene().canAcceptInput(); },
              "a dialog");
    return dialog();
}

void GameDriver::waitForText(const std::string& text)
{
    waitUntil([&] { return showsText(text); }, "the text \"" + text + "\"");
}

// Input

engine::EventDispatcher& GameDriver::input()
{
    return Director::instance().getEventDispatcher();
}

void GameDriver::waitForInput()
{
    waitUntil([this] { return scene().isRunning() && scene().canAcceptInput(); }, "the scene to take input");
    inspect();
}

void GameDriver::tap(int id)
{
    // Waits before the lookup, since the frames in between may replace the node that has this id.
    waitForInput();
    tap(node(id));
}

void GameDriver::tap(const Node& node)
{
    // The reference keeps the node alive while the wait steps frames. If it has left the scene by
    // then, isShown finds that it no longer runs.
    const engine::Ref<Node> target(const_cast<Node*>(&node));
    waitForInput();
    const Vec2 middle = middleOf(*target);
    const engine::Size screen = engine::visibleSize();
    require(isShown(*target), "the node to tap is hidden");
    require(engine::Rect(0, 0, screen.width, screen.height).contains(middle),
            "the node to tap is off the screen");
    tapAt(middle);
}

void GameDriver::tapAt(Vec2 point)
{
    drag(point, point, 0);
}

void GameDriver::drag(Vec2 from, Vec2 to, int moves)
{
    waitForInput();
    dragAcross(input(), from, to, moves, [this] { step(); });
    step();
}

void GameDriver::press(engine::Key key)
{
    waitForInput();
    input().keyPressed(key);
    input().keyReleased(key);
    step();
}

// Looking

Node* GameDriver::find(int id) const
{
    // The top input surface goes first, so a control in an open dialog wins over one with the same
    // id beneath it. The scene's own marks come next, and the whole tree last.
    if (scene().getSurfaceCount() > 0) {
        for (const auto& [key, control] : scene().getSurfaceBack()) {
            if (Node* found = key == id ? control.get() : findIn(*control, id))
                return found;
        }
    }
    Node* marked = scene().getMarkedNode(id);
    return marked ? marked : findBelow(scene(), id);
}

std::vector<std::string> GameDriver::texts() const
{
    return visibleTexts(scene());
}

bool GameDriver::showsText(const std::string& part) const
{
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void GameDriver::snap(const std::string& name)
{
    inspect();
    if (!pictureFolder.empty())
        Director::instance().capture().savePng(pictureFolder + "/" + name + ".png");
}

std::set<std::string> GameDriver::takeProblems()
{
    // Includes what is on the screen right now, which the regular inspections may not have reached
    // yet.
    inspect();
    return missing.take();
}

void GameDriver::inspect()
{
    if (const BaseScene* shown = BaseScene::getCurrentScene())
        missing.inspect(*shown);
}

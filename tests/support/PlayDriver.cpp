/*
 * Brings up the play scene, plays it and reads its state. Apart from `openInvasion`, which goes
 * through a transaction, the `open` functions fill the payload or the session first and end in
 * `open`, which picks the mode and changes the route. `start` then sets the board running, and
 * `win`, `die` or `followHints` steer it between frames until the board reports a clear or a
 * death.
 */
#include "support/PlayDriver.h"

#include "builders/dialogs/PauseMenu.h"
#include "builders/gauges/SpinCircle.h"
#include "game/map/MapData.h"
#include "game/rules/AppConst.h"
#include "ui/widgets/Controls.h"

#include <cmath>

namespace {

libp::shared_buf bufferOf(const std::string& text)
{
    return libp::shared_buf::create_from_string(text.c_str());
}

// Lists the monster kinds in the order of their slots, since the map sorts by key. Two characters
// with one slot make one entry. Gaps close up: slots 0 and 2 alone give a list of two, so a
// position equals its slot only if the slots run from 0 without gaps.
libp::DynamicList rosterOf(const std::string& mapText)
{
    std::map<int, int> kindsBySlot;
    const auto map = MapData::create();
    map->parse(mapText.c_str());
    for (const auto* characters : {&map->getCharH(), &map->getCharV()}) {
        for (const auto& [cell, character] : *characters)
            kindsBySlot[character.index] = character.monster_type();
    }
    // Characters outside the roster share this index, so they have collected in one entry and a
    // single erase removes them.
    kindsBySlot.erase(CharacterInfo::NoRosterIndex);

    libp::DynamicList roster;
    for (const auto& [slot, kind] : kindsBySlot)
        roster.push_back(libp::IntTupleRef<int, false>::create(kind, 0));
    return roster;
}

} // namespace

void PlayDriver::open(PlayMode mode)
{
    GameDriver::payload().choosePlay(mode);
    game.goTo(Route::Play);
}

void PlayDriver::openLevel(int planet, int level)
{
    GameDriver::payload().category(planet);
    GameDriver::payload().index(level);
    GameDriver::payload().gold_cansteal(AppConst::ValueRewardSingle(planet, level));
    open(PlayMode::Single);
}

void PlayDriver::openInvasion()
{
    game.scene().beginInvadeTransaction(-1, BaseSceneEx::NoReplay, /*revenge=*/false);
    game.waitForScene(Route::Play);
}

void PlayDriver::openTutorialInvasion()
{
    GameDriver::session().tutorial().stage = TutorialStage::InvasionEntry;
    BaseSceneEx::setSheetSet(0);
    GameDriver::payload().map(bufferOf(maps::readMap("tutorial_3")));
    GameDriver::payload().gold_cansteal(AppConst::ValueRewardTutorialEx());
    open(PlayMode::InvadeTutorial);
}

void PlayDriver::openTutorial(int map)
{
    GameDriver::session().tutorial().stage = TutorialStage::FirstPlay;
    BaseSceneEx::setSheetSet(0);
    GameDriver::payload().index(map);
    open(PlayMode::Tutorial);
}

void PlayDriver::openTest(const std::string& mapText)
{
    BaseSceneEx::setSheetSet(0);
    // Must come before the writes below, which it would otherwise wipe; it keeps the leavings of
    // an earlier game out.
    GameDriver::payload().clear();
    GameDriver::payload().map(bufferOf(mapText));
    GameDriver::payload().monster_info(rosterOf(mapText));
    GameDriver::settings().mapclear(0);
    open(PlayMode::Test);
}

void PlayDriver::openReplay(const std::string& replayText, int speed)
{
    ReplayContext& replay = GameDriver::session().replay();
    // The recording goes into the session, which `clear` on the payload does not touch; the
    // monsters are copied from it afterwards.
    replay.deserialize(replayText.c_str());
    BaseSceneEx::setSheetSet(0);
    GameDriver::payload().clear();
    GameDriver::payload().replay_factor(speed);
    GameDriver::payload().monster_info(replay.monster_info().get_rawdata());
    GameDriver::payload().monster_upgrade(replay.monster_upgrade().get_rawdata());
    open(PlayMode::Replay);
}

TestPlayer& PlayDriver::addOpponent(const std::string& name, const std::string& mapName)
{
    TestPlayer& opponent = game.addPlayer(name);
    const std::string maze = maps::readMap(mapName);
    game.server.setMaze(opponent.id, maze);
    game.server.edit(opponent.id, [&maze](server::User user) {
        // Taken from the same maze, so that the slots its characters name match the monsters
        // owned.
        user.monster_info(rosterOf(maze));
        user.gold(20'000);
    });
    return opponent;
}

// Taps the same button id as `start`, but here the tap leads to a new play scene instead of a
// running board.
void PlayDriver::payFuel()
{
    game.tap(PlayId::StartButton);
    game.waitForScene(Route::Play);
}

void PlayDriver::start()
{
    game.tap(PlayId::StartButton);
    game.waitUntil([this] { return board().isEnabled(); }, "the board to run");
}

void PlayDriver::steer(Steering steering)
{
    game.tap(zoneOf(steering));
}

void PlayDriver::win(const std::string& mapName, const std::function<void()>& eachFrame)
{
    SolutionPlayer solution(mapName);
    // Each check steers at most once, by the board's own time. The death test comes before the
    // clear, so a solution that fails throws at once instead of using up the patience.
    const auto isWon = [&] {
        if (eachFrame)
            eachFrame();
        if (const auto button = solution.due(board().getBoardTime()))
            steer(button == maps::Button::Turn ? Steering::Rotate : Steering::Reverse);
        if (board().isDead())
            throw std::runtime_error("the solution of " + mapName + " has run into a monster");
        return board().isFinished();
    };
    game.waitUntil(isWon, "the clear of " + mapName, 3 * GameDriver::DefaultPatienceMs);
}

void PlayDriver::die()
{
    constexpr int FramesPerTurn = 47;
    int frame = 0;
    const auto isDead = [&] {
        // Tries to turn at checks 47, 94 and so on, and skips a turn while the scene offers no
        // point to tap.
        if (++frame % FramesPerTurn == 0 && scene().findSteeringPoint(Steering::Rotate))
            steer(Steering::Rotate);
        return board().isDead();
    };
    game.waitUntil(isDead, "a death", 3 * GameDriver::DefaultPatienceMs);
}

void PlayDriver::runOutOfLife()
{
    while (true) {
        start();
        die();
        // Read after the death: with lives left the play scene comes up again and needs another
        // start, while at 0 a dialog is awaited instead.
        if (GameDriver::payload().life() == 0)
            break;
        game.waitForScene(Route::Play);
    }
    game.waitForDialog();
}

void PlayDriver::quit()
{
    game.tap(PlayId::PauseButton);
    game.tap(pause_menu::BackButton);
    game.tap(DialogId::Yes);
}

int PlayDriver::rubiesOnWheel() const
{
    // The labels stand at these clockwise angles.
    const auto& wheel = *scene().getMarkedNode<Panel>(PlayId::RouletteWheel);
    // Full turns drop out: a rotation of 1500 leaves 60, which shows 10 rubies. The 5 takes what
    // the other ranges leave, from 342 across zero to 54, so 350 gives 5. The rotation must not be
    // negative, because `fmod` keeps the sign.
    const float needle = std::fmod(marked(wheel, spin_circle::Pointer).getRotation(), 360.F);
    if (needle > 108 && needle < 252)
        return 0;
    if (needle > 252 && needle < 342)
        return 1;
    return needle > 54 && needle < 108 ? 10 : 5;
}

int PlayDriver::spinWheel()
{
    // Longer than a spin takes from the opening of the dialog.
    constexpr long long SpinMs = 6000;
    game.stepFor(SpinMs);
    const auto& wheel = *scene().getMarkedNode<Panel>(PlayId::RouletteWheel);
    // Without a touchable video button the first result stands; otherwise the second spin replaces
    // it.
    if (const auto& video = marked<Button>(wheel, spin_circle::VideoButton); video.isTouchable()) {
        game.tap(video);
        game.stepFor(SpinMs);
    }
    return rubiesOnWheel();
}

void PlayDriver::readPages()
{
    game.waitForDialog();
    // One id both turns a page and closes the dialog, so the count of open dialogs is what ends
    // the loop.
    while (game.dialogCount() > 0)
        game.tap(DialogId::Close);
}

void PlayDriver::followHints(long long frameMs, const std::function<void()>& onHint)
{
    constexpr long long LongestMapMs = 60'000;
    // Counts the time of the frames stepped, not real time: at 16 ms it throws after 3751 frames
    // without a clear. `frameMs` must be above 0, or the limit is never reached.
    for (long long spent = 0; !board().isFinished(); spent += frameMs) {
        if (board().isDead() || spent > LongestMapMs)
            throw std::runtime_error("the hints have not led to a clear");

        // A hint that has done its work may be gone.
        const auto shows = [this](int hint) {
            const engine::Node* node = scene().getMarkedNode(hint);
            return node && node->isVisible();
        };
        // Settled before `onHint` runs, so the callback sees the board before the steering and
        // cannot change which way it goes. If both hints show, reversing wins.
        const bool asksToReverse = shows(PlayId::ReverseHint);
        if (asksToReverse || shows(PlayId::RotateHint)) {
            if (onHint)
                onHint();
            steer(asksToReverse ? Steering::Reverse : Steering::Rotate);
        }
        game.stepAfter(frameMs);
    }
}

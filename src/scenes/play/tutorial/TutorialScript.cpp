/*
 * Runs a tutorial map as a small state machine whose state is the step counter in the session. The
 * constructor puts up the signs and opens the map's pages; closing them reveals the start area,
 * and pressing that sets the board going. From then on, board steps are checked against Stops and
 * presses against Waits. A match on map and counter raises the counter and carries out the event
 * of that number, which stops or starts the board, switches the hints and holds or frees the
 * input. The two tables interlock: each row expects the counter that the event before it has left.
 */
#include "scenes/play/tutorial/TutorialScript.h"

#include "game/board/PlayBoard.h"
#include "scenes/base/NavigatePayload.h"
#include "scenes/dialogs/ScreenControls.h"
#include "scenes/dialogs/Tutorial.h"
#include "scenes/play/board/PickupViews.h"
#include "scenes/play/screens/ScreenParts.h"
#include "scenes/play/tutorial/TutorialSigns.h"
#include "services/files/TextData.h"
#include "services/session/AppConf.h"
#include "services/session/VolatileData.h"
#include "services/tasks/FrameTasks.h"

#include <array>

using namespace tutorial_signs;

namespace {

constexpr long long MessageMs = 3000;

TutorialContext& tutorial()
{
    return VolatileData::instance()->tutorial();
}

/// Each map has two pages, and two more close the tutorial.
std::vector<std::string> pagesOf(int chapter)
{
    // The map index serves as the chapter: Turning, 1, gets pages 2 and 3. Chapter 3 is no map but
    // the closing pair, 6 and 7.
    return tutorialScript({2 * chapter, 2 * chapter + 1});
}

engine::Vec2 screenCentre()
{
    return BaseScene::getVisibleSize().center();
}

/// A piece on which the board stops, when the counter stands at `counter`.
struct Stop {
    TutorialScript::Map map;
    int counter;
    libp::Point<float> piece;
};

// Piece origins are compared with == and no tolerance. The coordinates are whole or half numbers,
// which a float holds exactly, so keep new rows to such values. A map and counter pair found here
// must not also stand in Waits, or a press could take the place of the stop.
constexpr std::array<Stop, 5> Stops{{
    {TutorialScript::Reversing, 0, {5, 4.5F}},
    {TutorialScript::Turning, 0, {6.5F, 4}},
    {TutorialScript::Turning, 2, {8.5F, 5}},
    {TutorialScript::Both, 0, {8.5F, 6}},
    {TutorialScript::Both, 3, {8.5F, 3}},
}};

/// A press that the map waits for when the counter stands at `counter`.
struct Wait {
    TutorialScript::Map map;
    Steering press;
    int counter;
};

// On Both the order runs: stop at 0, Reverse at 1, Rotate at 2, stop at 3, Rotate at 4. Counter 2
// has no row in Stops because event 2 stops the board itself.
constexpr std::array<Wait, 6> Waits{{
    {TutorialScript::Reversing, Steering::Reverse, 1},
    {TutorialScript::Both, Steering::Reverse, 1},
    {TutorialScript::Turning, Steering::Rotate, 1},
    {TutorialScript::Turning, Steering::Rotate, 3},
    {TutorialScript::Both, Steering::Rotate, 2},
    {TutorialScript::Both, Steering::Rotate, 4},
}};

} // namespace

// The index must be 0 to 2, since the switch has no default and only the init methods open the
// pages. The start area has to be added first: closing the pages looks it up by its mark.
TutorialScript::TutorialScript(BaseSceneEx& owner, PlayBoard& playBoard, const PickupViews& pickups,
                               int mapIndex)
    : scene(owner), board(playBoard), map(static_cast<Map>(mapIndex))
{
    addStartArea();
    addGoalAndHints(scene);
    if (engine::Node* pauseButton = scene.getMarkedNode(PlayId::PauseButton))
        pauseButton->setVisible(false);

    switch (map) {
    case Reversing: initTutorial0(); break;
    case Turning: initTutorial1(); break;
    case Both: initTutorial2(pickups); break;
    }
}

void TutorialScript::addStartArea()
{
    Button* area = createStartArea([this] {
        // The first map hides this zone until now. Only visibility changes here, so on Turning the
        // zone still takes no touch.
        zone(Steering::Reverse).setVisible(true);
        scene.getMarkedNode(PlayId::StartButton)->setVisible(false);
        board.setEnabled(true);
        showTutorialBlockDialog();
    });
    // Stays hidden until showPages reveals it, so that the board can't be started behind the
    // pages.
    area->setVisible(false);
    addSceneControl(scene, PlayId::StartButton, *scene.getLayer(PlayZ::Top), area, centered());
    // A press before the start would be kept by the board, and lead the runner away from the script.
    scene.getSurfaceBack().set_focused(PlayId::StartButton);
    area->on_pressed += [this](Button*) { scene.getSurfaceBack().unset_focused(); };
}

void TutorialScript::initTutorial0()
{
    zone(Steering::Reverse).setVisible(false);
    // The start press brings back the Reverse zone alone, so this one stays hidden while the map
    // teaches reversing.
    zone(Steering::Rotate).setVisible(false);
    addTip(scene, 1, {300, 84}, {300, 34});
    addTip(scene, 2, {300, -30}, {300, -80});
    showPages([this] {
        // Written to the settings as soon as the first pages are closed, so a launch after that
        // finds this step. The counter itself lives only in the session.
        AppConf::instance()->tutostep(TutorialStage::FirstLevels);
        AppConf::instance()->save();
        showMessage("tutorial_your_character", screenCentre() + engine::Vec2{100, 60});
    });
}

void TutorialScript::initTutorial1()
{
    // No row of Waits asks for a reverse on this map, and a stray one would take the runner off
    // the pieces in Stops.
    zone(Steering::Reverse).setTouchable(false);
    addTip(scene, 3, {320, 130}, {320, -120});
    addSprite(interfaceLayer(scene), "tut_desc0.png", centered(300, 10).scaled(0.5F));
    showPages();
}

void TutorialScript::initTutorial2(const PickupViews& pickups)
{
    addTip(scene, 4, {300, 20}, {300, -50});
    // The duration picks the label, so an item whose duration addOrderLabel doesn't list goes
    // unnamed.
    for (const ItemObject& item : board.getItems())
        addOrderLabel(pickups.itemNode(item.index), item.duration);
    showPages();
}

void TutorialScript::showPages(const BaseSceneEx::Action& onClosed)
{
    // The action is captured by copy, because the parameter may be a temporary that is gone by the
    // time the dialog closes.
    showTutorialDialog(scene, TutorialSpeaker::Coach, pagesOf(map), [this, onClosed] {
        if (onClosed)
            onClosed();
        scene.getMarkedNode(PlayId::StartButton)->setVisible(true);
    });
}

void TutorialScript::updateTutorialEvent()
{
    // The place is judged by the origin of the piece under the player, not by how far along it the
    // player is.
    const libp::Point<float> origin = board.getGraph().piece(board.getPlayer().segment).shape.origin();
    const int counter = tutorial().step;
    for (const Stop& stop : Stops) {
        if (stop.map == map && stop.counter == counter && stop.piece == origin) {
            // Raising the counter first makes a stop fire once. On Turning, piece (6.5, 4) at
            // counter 0 gives event 1; passing it again at counter 1 matches nothing.
            handleTutorialEvent(++tutorial().step);
            return;
        }
    }
}

// Events that answer a press start the board, so it is already enabled when the press reaches it.
void TutorialScript::handlePress(Steering press)
{
    const int counter = tutorial().step;
    for (const Wait& wait : Waits) {
        if (wait.map == map && wait.press == press && wait.counter == counter) {
            handleTutorialEvent(++tutorial().step);
            return;
        }
    }
}

void TutorialScript::handleTutorialEvent(int event)
{
    switch (map) {
    case Reversing: handleReversingEvent(event); break;
    case Turning: handleTurningEvent(event); break;
    case Both: handleBothEvent(event); break;
    }
}

void TutorialScript::handleReversingEvent(int event)
{
    if (event == 1) {
        stopBoard();
        showHint(scene, Steering::Reverse, true);
        // The input must be freed here, or the press that the hint asks for could not arrive and
        // the board would stand still.
        hideTutorialBlockDialog();
    } else if (event == 2) {
        startBoard();
        showMessage("tutorial_event1", {450, screenCentre().y + 50});
        // Removed rather than hidden, since this map has no further event that would show it.
        removeHint(scene, Steering::Reverse);
        showTutorialBlockDialog();
    }
}

// Two rounds of the same pattern: odd events stop the board, free the input and show the hint, and
// even ones undo that. The hint is only hidden after event 2 because event 3 needs it again.
void TutorialScript::handleTurningEvent(int event)
{
    switch (event) {
    case 1:
        stopBoard();
        showHint(scene, Steering::Rotate, true);
        hideTutorialBlockDialog();
        break;
    case 2:
        startBoard();
        showMessage("tutorial_event2", screenCentre() + engine::Vec2{50, 50});
        showTutorialBlockDialog();
        showHint(scene, Steering::Rotate, false);
        break;
    case 3:
        stopBoard();
        hideTutorialBlockDialog();
        showHint(scene, Steering::Rotate, true);
        break;
    case 4:
        startBoard();
        showTutorialBlockDialog();
        showHint(scene, Steering::Rotate, false);
        break;
    default: break;
    }
}

void TutorialScript::handleBothEvent(int event)
{
    switch (event) {
    case 1:
        stopBoard();
        // Leaves the reverse as the one press that can be made here; event 2 swaps the two zones.
        zone(Steering::Rotate).setTouchable(false);
        showHint(scene, Steering::Reverse, true);
        hideTutorialBlockDialog();
        break;
    // The input is not held again, unlike after other presses, because the turn is asked for
    // straight away.
    case 2:
        startBoard();
        zone(Steering::Rotate).setTouchable(true);
        zone(Steering::Reverse).setTouchable(false);
        // The board takes one step with the reverse before it waits for the turn.
        after(&scene, 0, [this] {
            stopBoard();
            showHint(scene, Steering::Reverse, false);
            showHint(scene, Steering::Rotate, true);
        });
        break;
    case 3:
        startBoard();
        showHint(scene, Steering::Rotate, false);
        showMessage("tutorial_event3", {500, screenCentre().y + 100});
        showTutorialBlockDialog();
        break;
    case 4:
        stopBoard();
        hideTutorialBlockDialog();
        showHint(scene, Steering::Rotate, true);
        break;
    case 5:
        startBoard();
        showTutorialBlockDialog();
        showHint(scene, Steering::Rotate, false);
        break;
    default: break;
    }
}

void TutorialScript::stopBoard()
{
    board.setEnabled(false);
}

void TutorialScript::startBoard()
{
    board.setEnabled(true);
}

void TutorialScript::showMessage(const char* key, engine::Vec2 position)
{
    // The message starts to rise at once and is gone after three seconds; it doesn't wait for a
    // press.
    showTutorialEventMessage(scene, localized(key), position, MessageMs);
}

void TutorialScript::showTutorialClearDialog()
{
    if (map != Both) {
        // The next Play scene learns its map from the payload, so the index must be set before
        // navigating.
        BaseScene::getNavigatePayload()->index(map + 1);
        scene.navigate(Route::Play);
        return;
    }
    hideTutorialBlockDialog();
    showTutorialDialog(scene, TutorialSpeaker::Coach, pagesOf(map + 1), [this] {
        // Replaces the whole context, so the step counter falls back to its default along with the
        // new stage.
        tutorial() = {.stage = TutorialStage::FirstLevels};
        scene.navigate(Route::Level);
    });
}

void TutorialScript::handleTutorialBegin()
{
    showTutorialBlockDialog();
    if (map == Reversing)
        releaseMessage(scene, 1500);
}

// Both zones must be marked in the scene before the constructor runs; there is no null case here.
InteractiveNode& TutorialScript::zone(Steering steering) const
{
    return *scene.getMarkedNode<InteractiveNode>(zoneOf(steering));
}

void TutorialScript::showTutorialBlockDialog()
{
    // Clearing first keeps it to one strip and one hold, even when this is called twice in a row.
    hideTutorialBlockDialog();
    scene.addMarkedNode(PlayId::WaitStrip, scene.getLayer(PlayZ::Top)->addChild(createWaitStrip()));
    inputHold = scene.holdInput();
}

// Also runs when nothing is held, as showing the strip begins with this call.
void TutorialScript::hideTutorialBlockDialog()
{
    removeSurfaceNodes(scene, {PlayId::WaitStrip});
    inputHold.release();
}

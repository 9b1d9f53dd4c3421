#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "scenes/play/Steering.h"

class PickupViews;
class PlayBoard;

/// Leads a new player over one of the three first maps. The board runs while input is held, stops at fixed
/// pieces, and goes on at the press that a hint asks for. Where the map stands is the session's tutorial
/// counter, which every event raises by one.
class TutorialScript {
public:
    /// The maps, by what they teach.
    enum Map { Reversing, Turning, Both };

    /// Writes the map's tips on the screen and opens its pages. The scene must have its controls.
    TutorialScript(BaseSceneEx& owner, PlayBoard& playBoard, const PickupViews& pickups, int mapIndex);
    TutorialScript(const TutorialScript&) = delete;
    TutorialScript& operator=(const TutorialScript&) = delete;

    /// Call after each step of the board: on a stop's piece, with the counter where that stop expects it, the
    /// counter goes up and the stop's event follows.
    void updateTutorialEvent();

    /// Call before the board hears of the press. A press that the map waits for at this counter raises it
    /// and carries out its event; any other leaves the tutorial as it is.
    void handlePress(Steering press);

    /// Carries out event `event` of the map; a number that the map has no event for does nothing. The
    /// callers have raised the counter to `event` already.
    void handleTutorialEvent(int event);

    /// Goes on to the next map or, after the last, to the planets.
    void showTutorialClearDialog();

    /// Holds the input, and lets a message that still stands on the first map float away.
    void handleTutorialBegin();

private:
    void handleReversingEvent(int event);
    void handleTurningEvent(int event);
    void handleBothEvent(int event);
    void stopBoard();
    void startBoard();
    void showMessage(const char* key, engine::Vec2 position);

    void addStartArea();
    void initTutorial0();
    void initTutorial1();
    void initTutorial2(const PickupViews& pickups);
    void showPages(const BaseSceneEx::Action& onClosed = {});

    InteractiveNode& zone(Steering steering) const;
    void showTutorialBlockDialog();
    void hideTutorialBlockDialog();

    BaseSceneEx& scene;
    PlayBoard& board;
    Map map;
    InputGate::Hold inputHold;
};

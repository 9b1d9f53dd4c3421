#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "scenes/play/Steering.h"

class PickupViews;
class PlayBoard;

/// Leads a new player over one of the three first maps. The board runs while input is held, stops at fixed
/// pieces, and goes on at the press that a hint asks for.
class TutorialScript {
public:
    /// The maps, by what they teach.
    enum Map { Reversing, Turning, Both };

    /// Writes the map's tips on the screen and opens its pages. The scene must have its controls.
    TutorialScript(BaseSceneEx& owner, PlayBoard& playBoard, const PickupViews& pickups, int mapIndex);
    TutorialScript(const TutorialScript&) = delete;
    TutorialScript& operator=(const TutorialScript&) = delete;

    /// Call after each step of the board.
    void updateTutorialEvent();

    /// Call before the board hears of the press.
    void handlePress(Steering press);

    /// Carries out the map's next event and stores its number, `event`, as the session's counter: the board
    /// stops at a piece and asks for a press, or the press that was asked for sets it going again.
    void handleTutorialEvent(int event);

    /// Goes on to the next map or, after the last, to the planets.
    void showTutorialClearDialog();

    /// Holds the input, and lets a message that still stands on the first map float away.
    void handleTutorialBegin();

private:
    struct Lesson;

    /// Null once the map has no more.
    const Lesson* currentLesson() const;
    void ask(const Lesson& lesson);
    void finish(const Lesson& lesson);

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
    int lessonsDone = 0;
    bool awaitsPress = false;
    InputGate::Hold inputHold;
};

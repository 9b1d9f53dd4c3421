#pragma once

#include "scenes/lobby/tutorial/TutorialPointer.h"

#include <functional>
#include <vector>

class BaseSceneEx;
class Button;
class MonsterUpgrades;
class PlanetView;

/// The lobby's share of the first-run tutorial. A step points at one control, keeps touches from all others
/// and hooks onto it: the control's own handler does the work, and the hook then moves the tutorial on.
class LobbyTutorial {
public:
    LobbyTutorial(BaseSceneEx& scene, const PlanetView& planet, MonsterUpgrades& monsterUpgrades)
        : scene(scene), planet(planet), monsterUpgrades(monsterUpgrades), pointer(scene)
    {
    }

    /// Starts the lesson of the session's `TutorialStage`, if the lobby's opening starts it.
    void resume();
    /// The monster's lesson, which needs the monsters' buttons.
    void introduceMonsterUpgrade();
    /// Leads to the editor, where the maze of the second planet waits.
    void announceNewPlanet();

    // Two ways into the replay of a recorded attack, which no lesson takes at present.
    /// Goes there at once.
    void showTutorialStep1();
    /// First has the player start and finish an upgrade in the mine's dialog, which must be on top.
    void showTutorialStep2();

private:
    using Action = std::function<void()>;
    using Look = TutorialPointer::Look;

    // The mine and the editor
    void showTutorialStep0();
    void introduceEditor();
    void showTutorialStep5();
    void showTutorialStep10();

    // The monster's upgrade
    void showTutorialStep6();
    void pointAtPrice();
    void showUpgradeNotice(int slot);
    void pointAtClose();
    void pointAtPlanets();

    // The quests and the end
    void showTutorialStep7();
    void concludeAfterDialogs();
    void showCompletion();

    // Towards the replay
    void showTutorialStep3();
    void showTutorialStep4();

    void speak(const std::vector<int>& pages, const Action& done);
    /// Returns the control, which is a button.
    Button& focus(int id);
    void unfocus();
    /// Keeps a double tap from taking two steps.
    void blockInput();
    Button& dialogButton(int id) const;

    BaseSceneEx& scene;
    const PlanetView& planet;
    MonsterUpgrades& monsterUpgrades;
    TutorialPointer pointer;
};

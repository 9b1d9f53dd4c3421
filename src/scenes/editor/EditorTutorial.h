#pragma once

#include "game/edit/EditBoard.h"

/// The editor's share of the first-run tutorial.
namespace editor_tutorial {

/// What the tutorial waits for; the `step` of the session's `TutorialContext`.
enum class Step {
    OpenInventory = 1,
    PlaceMonster = 2,
    SelectMonster = 3,
    MoveMonster = 5,
    Finish = 6,
};

/// Where the stored monster has to go. Every starter maze has a free track here.
constexpr EditBoard::Point NewMonsterPlace{6.5F, 6};
/// Where every starter maze has the monster that is then moved to `EditBoard::TutorialTarget`.
constexpr EditBoard::Point FirstMonsterPlace{5.5F, 4};

bool isRunning();
bool awaits(Step step);
void await(Step step);

} // namespace editor_tutorial

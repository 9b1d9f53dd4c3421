/*
 * Keeps the lesson's progress in the session; a step counts only during the editor's stage, and
 * `await()` leaves that stage unchanged.
 */
#include "scenes/editor/EditorTutorial.h"

#include "services/session/VolatileData.h"

bool editor_tutorial::isRunning()
{
    return VolatileData::instance()->tutorial().stage == TutorialStage::Editor;
}

bool editor_tutorial::awaits(Step step)
{
    return isRunning() && VolatileData::instance()->tutorial().step == static_cast<int>(step);
}

void editor_tutorial::await(Step step)
{
    VolatileData::instance()->tutorial().step = static_cast<int>(step);
}

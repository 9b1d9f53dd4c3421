/*
 * Copies the exception's text into the log, while the alert shows a fixed localized message
 * without details.
 */
#include "scenes/level/mapFailure.h"

#include "foundation/log.h"
#include "scenes/base/BaseSceneEx.h"
#include "services/files/TextData.h"

void alertMapFailure(BaseSceneEx& scene, const std::exception& failure)
{
    libp::log("A maze could not be loaded: %0", std::string(failure.what()));
    scene.pushAlertDialog(localized("maze_is_unplayable"));
}

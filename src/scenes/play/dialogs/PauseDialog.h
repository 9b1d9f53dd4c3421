#pragma once

#include "scenes/base/BaseSceneEx.h"

/// Slides the pause menu in. It counts as a dialog, so the back key resumes too. `onResumed` runs once the
/// menu has gone; `onBack` leaves it open.
void showPauseDialog(BaseSceneEx& scene, const BaseSceneEx::Action& onResumed,
                     const BaseSceneEx::Action& onBack);

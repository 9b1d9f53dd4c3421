#pragma once

#include "scenes/base/BaseSceneEx.h"

/// Slides the pause menu in. It counts as a dialog, so the back key resumes too. `onResuming` runs as the
/// menu starts to slide out and `onResumed` once it has gone; `onBack` leaves it open.
void showPauseDialog(BaseSceneEx& scene, const BaseSceneEx::Action& onResuming,
                     const BaseSceneEx::Action& onResumed, const BaseSceneEx::Action& onBack);

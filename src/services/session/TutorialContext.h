#pragma once

#include "game/rules/TutorialStage.h"

/// Where the first-run tutorial stands, as the scenes hand it on to each other.
struct TutorialContext {
    /// A `TutorialStage`.
    int stage = TutorialStage::None;
    /// The events shown so far within the stage.
    int step = 0;
};

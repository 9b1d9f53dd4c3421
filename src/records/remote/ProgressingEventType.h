#pragma once

/// The step of progress that a `ProgressEvent` request claims.
enum class ProgressingEventType {
    TutorialFinished = 1,
    MineUpgradeFinished = 2,
    MonsterUpgradeFinished = 3,
    Quest0Completed = 4,
    Quest1Completed = 5,
    Quest2Completed = 6,
};

#pragma once

#include "foundation/time/Stopwatch.h"
#include "scenes/base/NavigatePayload.h"

#include <memory>
#include <string>

class BaseScene;

/// What survives a change of scene.
struct BaseSceneSharedData {
    static BaseSceneSharedData* instance();

    /// As at the start of the process, for the next launch.
    void reset() { *this = BaseSceneSharedData(); }

    /// On the wall clock.
    long long startTime = 0;
    /// Stands still in the background.
    libp::Stopwatch gameClock;
    /// The scene that was initialised last, for as long as it lives.
    BaseScene* currentScene = nullptr;
    /// Empty while no music plays.
    std::string musicName;
    std::shared_ptr<NavigatePayload> payload = NavigatePayload::create();
};

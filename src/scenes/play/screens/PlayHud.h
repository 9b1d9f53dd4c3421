#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "ui/widgets/Commands.h"

class PlayBoard;

/// The controls of a running board, and the line of text above it.
namespace play_hud {

/// Two large areas in the lower corners, which act on the press.
void addSteeringZones(BaseScene& scene, const BaseSceneEx::Action& onReverse,
                      const BaseSceneEx::Action& onRotate);

void addPauseButton(BaseScene& scene, const BaseSceneEx::Action& onClicked);

/// Of the speed button: shows a replay factor.
constexpr Command<int> ShowSpeed{1010000};

/// Each click takes a replay to its next speed.
void addSpeedButton(BaseScene& scene, PlayBoard& board);

/// The speed button of the lobby tutorial's replay, which is only there and hidden: it takes no clicks, and
/// its one command does nothing.
void addHiddenSpeedButton(BaseScene& scene);

/// Slides the zones and the pause button in or out, as far as the scene has them.
void playAnimationButton(BaseSceneEx& scene, bool show);

void addTestCaption(const BaseScene& scene, int clears, int clearsNeeded);
void addReplayCaption(const BaseScene& scene, const std::string& text);

} // namespace play_hud

#pragma once

#include "engine/core/Geometry.h"
#include "scenes/play/Steering.h"

#include <optional>
#include <string>

/// What the tutorial writes on the screen.
namespace tutorial_signs {

/// The goal above the board, and the two hints, hidden.
void addGoalAndHints(BaseScene& scene);

/// Shows the hint that points at that zone, and hides the other.
void showHint(const BaseScene& scene, std::optional<Steering> zone);

/// "Tip n" and its text. Both start at these offsets from the middle of the screen.
void addTip(const BaseScene& scene, int number, engine::Vec2 title, engine::Vec2 text);

/// Names the place of an item in the order in which they expire.
void addOrderLabel(engine::Node& item, float seconds);

/// A text with an arrow that points at `position`. It stays, marked, until it is let go.
void showTutorialEventMessage(BaseScene& scene, const std::string& text, engine::Vec2 position);
void showTutorialEventMessage(BaseScene& scene, const std::string& text, engine::Vec2 position,
                              long long duration);

/// Lets the marked message, if there is one, rise for that many milliseconds and go.
void releaseMessage(BaseScene& scene, long long duration);

/// The strip over the controls that asks the player to wait.
engine::Node* createWaitStrip();

} // namespace tutorial_signs

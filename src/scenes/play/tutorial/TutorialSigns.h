#pragma once

#include "engine/core/Geometry.h"
#include "scenes/play/Steering.h"
#include "ui/widgets/Commands.h"

#include <string>

/// A message of the tutorial is a panel that marks its parts and takes this command.
namespace tutorial_message {
constexpr int Text = 1300000;
constexpr int Arrow = 1310000;
/// Takes milliseconds: the text and the arrow rise for that long, and then the message is gone.
constexpr Command<long long> Release{1010000};
} // namespace tutorial_message

/// What the tutorial writes on the screen.
namespace tutorial_signs {

/// The goal above the board, and the two hints, hidden.
void addGoalAndHints(BaseScene& scene);

/// Shows or hides the hint that points at that zone, if it is still there.
void showHint(const BaseScene& scene, Steering zone, bool show);
/// Takes the hint that points at that zone off the screen for good.
void removeHint(BaseScene& scene, Steering zone);

/// "Tip n" and its text. Both start at these offsets from the middle of the screen.
void addTip(const BaseScene& scene, int number, engine::Vec2 title, engine::Vec2 text);

/// Names the place of an item in the order in which they expire.
void addOrderLabel(engine::Node& item, float seconds);

/// A text with an arrow that points at `position`, on a panel that takes `tutorial_message::Release`. It
/// stays, marked, until it is let go.
void showTutorialEventMessage(BaseScene& scene, const std::string& text, engine::Vec2 position);
void showTutorialEventMessage(BaseScene& scene, const std::string& text, engine::Vec2 position,
                              long long duration);

/// Lets the marked message, if there is one, rise for that many milliseconds and go. It is no longer
/// marked from now on, so that the next message has a panel and a mark of its own.
void releaseMessage(BaseScene& scene, long long duration);

/// The strip over the controls that asks the player to wait.
engine::Node* createWaitStrip();

} // namespace tutorial_signs

#pragma once

#include <functional>
#include <string>

class DependentTask;
class IFontLabel;

namespace engine {
class Node;
}

// An effect is a frame task under the node that it animates, and ends with that node. Times are milliseconds
// of game time. Each recipe returns how long its effect runs, or `Endless`.
namespace AniBuilder {

constexpr int Endless = -1;

/// Each period fades from `from` to `to` and back; both are fractions of full opacity.
int playAnimationBlink(engine::Node* node, long long delay, long long period, float from = 0, float to = 1);

/// Asks `condition` at the end of each period. When that fails, the blink ends and calls `done`.
int playAnimationBlink(engine::Node* node, long long delay, long long period, float from, float to,
                       const std::function<bool()>& condition, const std::function<void()>& done);

/// Blinks the descendants too.
int playAnimationBlinkRecursively(engine::Node* node, long long delay, long long period);

/// A full turn each period.
int playAnimationRotate(engine::Node* node, long long delay, int period, bool clockwise);

/// Types the text into a label that has a parent. `task` must not be null; it receives the typing task, which
/// is a child of that parent until the text is complete. Remove it to stop early.
int playAnimationPrintText(IFontLabel* label, const std::u16string& text, DependentTask** task);

/// Grows from nothing past the natural size, and settles there.
int playAnimationBubbleAppear(engine::Node* node, long long duration);

/// Swells, then shrinks to nothing. The node is neither hidden nor removed.
int playAnimationBubbleDisappear(engine::Node* node, long long duration);

} // namespace AniBuilder

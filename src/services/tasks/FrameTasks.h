#pragma once

// Short forms of the frame tasks. Each adds its task to `owner`, with which it dies, and returns it; remove
// the task from its parent to cancel it. Times are milliseconds of game time.
//
//     after(this, 500, [this] { showTitle(); });
//     animate(coin, 300, [coin](float ratio, bool last) { coin->setScale(ratio); });

#include "services/tasks/DependentRepeatTask.h"
#include "services/tasks/DependentSingleTask.h"

/// `ratio` rises from 0 to 1, and is exactly 1 when `last` is set.
using AnimationStep = std::function<void(float ratio, bool last)>;

DependentSingleTask* after(engine::Node* owner, long long delay, const std::function<void()>& action);

/// Asks once a frame, and acts once.
DependentSingleTask* when(engine::Node* owner, const std::function<bool()>& condition,
                          const std::function<void()>& action);

DependentRepeatTask* animate(engine::Node* owner, long long duration, const AnimationStep& step);
DependentRepeatTask* animateAfter(engine::Node* owner, long long delay, long long duration,
                                  const AnimationStep& step);

/// Starts over for ever; `last` marks the end of each period.
DependentRepeatTask* animateLoop(engine::Node* owner, long long period, const AnimationStep& step);

/// Acts at the end of each period.
DependentRepeatTask* every(engine::Node* owner, long long period, const std::function<void()>& action);
DependentRepeatTask* everyFrame(engine::Node* owner, const std::function<void()>& action);

#pragma once

#include "engine/nodes/Node.h"
#include "foundation/FinalInvoker.h"

#include <functional>

namespace libp {
class Stopwatch;
}

/// A frame task: an invisible child of the node it works for, which is updated every frame and removes itself
/// when done. It dies with that node, so its functions may capture the node and its ancestors freely.
///
/// Times are milliseconds of game time, which stands still in the background. See FrameTasks.h for the short
/// forms.
class DependentTask : public engine::Node {
public:
    /// Hands in the game clock, which must live until it is replaced. Without one, game time is 0.
    static void setGameClock(const libp::Stopwatch* clock);
    static long long getGameTime();

    bool init() override;
    void update(float seconds) override;

    /// The game time before which the task does nothing.
    long long begin() const { return beginTime; }
    void begin(long long gameTime) { beginTime = gameTime; }

    /// Runs when the task is destroyed, finished or not. It must not throw.
    void setFinalizer(const std::function<void()>& action);

protected:
    explicit DependentTask(long long delay) : beginTime(getGameTime() + delay) {}

    virtual void update_internal(long long gameTime) = 0;

    /// Runs the task's last step and removes the task, also when the step throws.
    void finishWith(const std::function<void()>& lastStep);

    /// Always throws: a task has no children.
    void attachChild(engine::Node* child) override;

private:
    long long beginTime;
    libp::FinalInvoker finalizer;
};

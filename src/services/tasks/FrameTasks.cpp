/*
 * Builds frame tasks and hangs each on its owner. The repeating forms are stacked: everyFrame()
 * calls every(), then animateLoop(), animate() and animateAfter(), so a change in a lower one
 * reaches those above it.
 */
#include "services/tasks/FrameTasks.h"

DependentSingleTask* after(engine::Node* owner, long long delay, const std::function<void()>& action)
{
    return owner->addChild(DependentSingleTask::create(delay, action));
}

DependentSingleTask* when(engine::Node* owner, const std::function<bool()>& condition,
                          const std::function<void()>& action)
{
    return owner->addChild(DependentSingleTask::create(condition, action));
}

DependentRepeatTask* animate(engine::Node* owner, long long duration, const AnimationStep& step)
{
    return animateAfter(owner, 0, duration, step);
}

DependentRepeatTask* animateAfter(engine::Node* owner, long long delay, long long duration,
                                  const AnimationStep& step)
{
    // The step is captured by copy because the handler runs long after this call has returned.
    const auto handler = [step](DependentRepeatTaskContext run) { step(run.ratio(), run.last()); };
    return owner->addChild(DependentRepeatTask::create(delay, duration, handler));
}

DependentRepeatTask* animateLoop(engine::Node* owner, long long period, const AnimationStep& step)
{
    DependentRepeatTask* task = animate(owner, period, step);
    task->loop(true);
    return task;
}

DependentRepeatTask* every(engine::Node* owner, long long period, const std::function<void()>& action)
{
    return animateLoop(owner, period, [action](float /*ratio*/, bool last) {
        // Calls within the period are dropped; only the one that ends it acts.
        if (last)
            action();
    });
}

DependentRepeatTask* everyFrame(engine::Node* owner, const std::function<void()>& action)
{
    // Relies on a period of 0 ending in every frame, with `last` set each time.
    return every(owner, 0, action);
}

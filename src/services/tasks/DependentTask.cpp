/*
 * Holds back a task's work until its begin time on the shared game clock, and removes a finished
 * task from its parent.
 */
#include "services/tasks/DependentTask.h"

#include "foundation/error.h"
#include "foundation/time/Stopwatch.h"

namespace {

const libp::Stopwatch* gameClock = nullptr;

} // namespace

void DependentTask::setGameClock(const libp::Stopwatch* clock)
{
    gameClock = clock;
}

long long DependentTask::getGameTime()
{
    return gameClock ? gameClock->get() : 0;
}

bool DependentTask::init()
{
    scheduleUpdate();
    return Node::init();
}

void DependentTask::update(float /*seconds*/)
{
    const long long gameTime = getGameTime();
    if (gameTime < beginTime)
        return;
    // update_internal() may take the task out of its parent; this reference keeps the object alive
    // until the call has returned.
    const engine::Ref<DependentTask> alive(this);
    update_internal(gameTime);
}

void DependentTask::setFinalizer(const std::function<void()>& action)
{
    finalizer = libp::FinalInvoker(action);
}

void DependentTask::finishWith(const std::function<void()>& lastStep)
{
    // Must stand before the step, so that the removal waits for the end of the scope.
    const libp::FinalInvoker leave([this] { removeFromParent(); });
    lastStep();
}

void DependentTask::attachChild(engine::Node* /*child*/)
{
    throw libp::error("DependentTask::addChild() not supported!");
}

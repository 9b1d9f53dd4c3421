/*
 * Drives an asynchronous task from the frame updates: one update starts it, later ones poll its
 * state, and the one that finds it reported runs the completion through `finishWith`. The
 * completion thus runs on the thread that updates the node.
 */
#include "services/tasks/DependentAsyncTask.h"

DependentAsyncTask* DependentAsyncTask::create(long long delay, libp::counted_ptr<libp::AsyncTask> task)
{
    auto* node = engine::make<DependentAsyncTask>(delay, std::move(task));
    engine::initOrThrow(*node, "DependentAsyncTask::create() failed to initialize.");
    return node;
}

DependentAsyncTask* DependentAsyncTask::create(const libp::AsyncTaskBuilder& builder)
{
    return create(0, builder.build());
}

// Only stores the task; it is the first update that runs it.
DependentAsyncTask::DependentAsyncTask(long long delay, libp::counted_ptr<libp::AsyncTask> task)
    : DependentTask(delay), task(std::move(task))
{
}

DependentAsyncTask::~DependentAsyncTask()
{
    // The completion may hold nodes, which only the engine's thread may let go of.
    task->dropCompletion();
}

void DependentAsyncTask::update_internal(long long /*gameTime*/)
{
    using State = libp::AsyncTask::State;
    // Polling never waits: while the task is running, the update simply returns.
    switch (task->getCurrentState()) {
    case State::Init: task->run(); break;
    case State::Running: break;
    case State::Reported: finishWith([this] { task->invoke(); }); break;
    }
}

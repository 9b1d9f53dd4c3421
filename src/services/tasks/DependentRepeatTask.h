#pragma once

#include "foundation/geometry/PercentBase.h"
#include "foundation/values/Dynamic.h"
#include "services/tasks/DependentTask.h"

class DependentRepeatTaskContext;

/// Calls its handler once a frame with a rising progress. Every run ends with one call at exactly the full
/// progress, so a run of no duration is a single call.
class DependentRepeatTask final : public DependentTask {
public:
    using Progress = libp::PercentBase<int, float, 10000>;
    using Handler = std::function<void(DependentRepeatTaskContext)>;

    static DependentRepeatTask* create(long long delay, long long duration, const Handler& handler);
    /// Runs follow each other without drift; after a stall it catches up one run a frame.
    static DependentRepeatTask* createLoop(long long delay, long long duration, const Handler& handler);

    DependentRepeatTask(long long delay, long long duration, Handler handler);

    /// For reference only: it is `begin` that starts the task.
    long long delay() const { return delayMs; }
    void delay(long long ms) { delayMs = ms; }
    long long duration() const { return durationMs; }
    void duration(long long ms) { durationMs = ms; }
    Progress progress() const { return currentProgress; }
    void progress(Progress value) { currentProgress = value; }
    bool loop() const { return looping; }
    void loop(bool value) { looping = value; }
    /// Free for the creator's use.
    const libp::Dynamic& extra() const { return extraValue; }
    void extra(libp::Dynamic value) { extraValue = std::move(value); }

    static constexpr int devider() { return Progress::devider(); }
    /// Whether this call opens or closes a run.
    bool first() const { return !called; }
    bool last() const { return currentProgress.value() == devider(); }

    /// Only from inside the handler. From outside, remove the task from its parent.
    void terminate() { terminated = true; }

private:
    void update_internal(long long gameTime) override;
    Progress progressAt(long long gameTime) const;

    long long delayMs;
    long long durationMs;
    Progress currentProgress;
    bool looping = false;
    libp::Dynamic extraValue;
    bool called = false;
    bool terminated = false;
    Handler handler;
};

/// What the handler of a repeat task sees of it.
class DependentRepeatTaskContext {
public:
    explicit DependentRepeatTaskContext(DependentRepeatTask* task) : task(task) {}

    /// From 0 to 1.
    float ratio() const { return progress().ratio(); }
    DependentRepeatTask::Progress progress() const { return task->progress(); }
    bool first() const { return task->first(); }
    bool last() const { return task->last(); }
    void terminate() const { task->terminate(); }
    libp::Dynamic extra() const { return task->extra(); }
    /// The node that the task is a child of.
    engine::Node* owner() const { return task->getParent(); }

private:
    DependentRepeatTask* task;
};

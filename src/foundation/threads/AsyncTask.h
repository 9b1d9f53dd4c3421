#pragma once

#include "foundation/threads/AsyncTaskBuilder.h"
#include "foundation/threads/ReferenceObject.h"

#include <atomic>

namespace libp {

/// Work that yields one result at a time the caller does not control. One thread runs it, polls its state
/// and invokes the completion, holding a counted_ptr meanwhile; any thread may report.
///
/// Its count is atomic: the worker thread and the reporter hold the task too, and a plain count that two
/// threads change at once loses a change, freeing the task while it is still in use or never.
class AsyncTask final : public ReferenceObject<true> {
public:
    enum class State { Init, Running, Reported };

    static counted_ptr<AsyncTask> create(const AsyncTaskBuilder& builder);

    void run();

    /// Of two reports the first stands and the second throws.
    void report(Dynamic value);

    /// Calls the completion with the result, then lets go of it; a second call throws. The completion must
    /// not invoke its own task.
    void invoke();

    /// For a poller that goes away early: frees what the completion captured on this thread, instead of on
    /// whichever drops the task last.
    void dropCompletion() { builder.callback = nullptr; }

    State getCurrentState() const { return state; }

private:
    explicit AsyncTask(const AsyncTaskBuilder& builder) : builder(builder) {}
    ~AsyncTask() override;

    void runInternal();

    Dynamic result;
    std::atomic<State> state{State::Init};
    /// Taken by the report that wins, before it stores the result and publishes the state.
    std::atomic<bool> claimed{false};
    AsyncTaskBuilder builder;
};

} // namespace libp

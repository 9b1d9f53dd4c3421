#pragma once

#include "foundation/threads/AsyncTask.h"
#include "services/tasks/DependentTask.h"

/// Starts an asynchronous task and calls its completion on the first later frame that finds the result.
/// If the owner goes first, the completion is never called.
class DependentAsyncTask final : public DependentTask {
public:
    static DependentAsyncTask* create(long long delay, libp::counted_ptr<libp::AsyncTask> task);
    static DependentAsyncTask* create(const libp::AsyncTaskBuilder& builder);

    DependentAsyncTask(long long delay, libp::counted_ptr<libp::AsyncTask> task);
    ~DependentAsyncTask() override;

private:
    void update_internal(long long gameTime) override;

    libp::counted_ptr<libp::AsyncTask> task;
};

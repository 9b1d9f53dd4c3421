#pragma once

#include "foundation/threads/AsyncTaskReporter.h"
#include "foundation/threads/counted_ptr.h"

namespace libp {

class AsyncTask;

/// Describes an AsyncTask. It can be built any number of times.
struct AsyncTaskBuilder {
    /// The work. It gets `argument`, and must see to it that the reporter is used once.
    std::function<void(const Dynamic&, const AsyncTaskReporter&)> task;
    /// The completion. It gets the result, on the thread that polls the task.
    std::function<void(Dynamic)> callback;
    Dynamic argument;
    /// Whether `task` runs on a thread of its own.
    bool async = false;
    /// Free for the caller's use.
    int spare = 0;

    counted_ptr<AsyncTask> build() const;
};

} // namespace libp

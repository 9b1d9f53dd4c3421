#include "foundation/threads/AsyncTask.h"

#include "foundation/error.h"
#include "foundation/log.h"
#include "foundation/threads/AsyncTaskReleasePool.h"
#include "foundation/threads/thread.h"

namespace libp {

counted_ptr<AsyncTask> AsyncTaskBuilder::build() const
{
    return AsyncTask::create(*this);
}

counted_ptr<AsyncTask> AsyncTask::create(const AsyncTaskBuilder& builder)
{
    if (!builder.task)
        throw error("AsyncTask::create() task is null!");
    if (!builder.callback)
        throw error("AsyncTask::create() callback is null!");
    return counted_ptr<AsyncTask>::adopt(new AsyncTask(builder));
}

AsyncTask::~AsyncTask()
{
    if (state == State::Running) {
        log("AsyncTask::~AsyncTask() task is still running!");
        std::terminate();
    }
}

void AsyncTask::run()
{
    if (State expected = State::Init; !state.compare_exchange_strong(expected, State::Running))
        throw error("AsyncTask::start() AsyncTask is not Init.");

    AsyncTaskReleasePool::instance()->hold(this);
    if (builder.async)
        libp::run([self = counted_ptr(this)] { self->runInternal(); });
    else
        runInternal();
}

void AsyncTask::runInternal()
{
    const AsyncTaskReporter reporter([self = counted_ptr(this)](Dynamic value) {
        self->report(std::move(value));
        AsyncTaskReleasePool::instance()->push(self.get());
    });
    builder.task(builder.argument, reporter);
}

void AsyncTask::report(Dynamic value)
{
    if (state != State::Running || claimed.exchange(true))
        throw error("AsyncTask::report() called twice!");
    result = std::move(value);
    state = State::Reported;
}

void AsyncTask::invoke()
{
    if (!builder.callback)
        throw error("AsyncTask::invoke() called twice!");
    // Emptied only once the completion has returned: one that throws may be invoked again.
    builder.callback(std::as_const(result));
    builder.callback = nullptr;
}

} // namespace libp

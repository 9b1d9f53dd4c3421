/*
 * Checks a scoped lock, reference counting, and tasks that pass from build through run and report
 * to invoke. A task body hands its result to a reporter, and the completion callback runs later,
 * when invoke is called. A shared pool owns tasks as well and lets go of them as game time passes.
 * The fixture drives that time through a manual clock, so tests can count owners before and after
 * a release.
 */
#include "foundation/threads/AsyncTaskReleasePool.h"
#include "foundation/threads/thread.h"
#include "foundation/threads/waithandle.h"
#include "foundation/time/Stopwatch.h"
#include "support/ErrorMatchers.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <future>

using namespace libp;

namespace {

class AsyncTasks : public testing::Test {
protected:
    AsyncTasks()
    {
        gameClock.start();
        pool.timer_init(&gameClock);
        // Keeping the reporter instead of reporting lets a test choose the moment the result
        // arrives.
        builder.task = [this](const Dynamic&, const AsyncTaskReporter& given) { reporter = given; };
        builder.callback = [this](const Dynamic& value) { results.push_back(value.cast<int>()); };
    }

    ~AsyncTasks() override
    {
        // Gives the pool time to drop what the test left behind while the game clock still exists.
        // The pool outlives this fixture, so its pointer to the clock has to be cleared next.
        pass(2 * AsyncTaskReleasePool::KeepMs);
        pool.timer_init(nullptr);
    }

    counted_ptr<AsyncTask> reportedTask(int result)
    {
        auto task = builder.build();
        task->run();
        // Emptying the fixture's reporter leaves it no hold on the task that could disturb the
        // owner counts.
        std::exchange(reporter, {}).report(result);
        return task;
    }

    void pass(long long ms)
    {
        clock.advance(ms);
        pool.update();
    }

    ManualClock clock;
    Stopwatch gameClock;
    AsyncTaskReleasePool& pool = *AsyncTaskReleasePool::instance();
    AsyncTaskBuilder builder;
    AsyncTaskReporter reporter;
    std::vector<int> results;
};

/// Other threads let go of a task in their own time.
void waitForOwners(const counted_ptr<AsyncTask>& task, int owners)
{
    // There is no time limit: a count that stays above the expected owners hangs the test.
    while (task->refcounter() > owners)
        yield();
}

} // namespace

TEST(waithandle, HoldsItsMutexForItsScope)
{
    std::mutex mutex;
    const auto isFree = [&] {
        // The attempt needs a thread of its own, because trying a std::mutex that the calling
        // thread already owns is undefined.
        return std::async(std::launch::async, [&] { return bool(std::unique_lock(mutex, std::try_to_lock)); })
            .get();
    };
    {
        const auto handle = waithandle::create(&mutex);
        EXPECT_TRUE(handle);
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(waithandle());
    EXPECT_ERROR((void)waithandle::create(nullptr), "waithandle::create() mutex is null");
}

TEST(ReferenceObject, TheLastReleaseDestroys)
{
    struct Holder : ReferenceObject<false> {
        std::shared_ptr<int> held = std::make_shared<int>();
    };
    auto* object = new Holder;
    const std::weak_ptr<int> held = object->held;
    // The object begins with one count and this pointer adds another, so the release below leaves
    // 1.
    counted_ptr second(object);

    EXPECT_EQ(object->release(), 1);
    EXPECT_FALSE(held.expired());
    second.reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(AsyncTasks, EveryStepHappensOnceAndInOrder)
{
    EXPECT_ERROR(AsyncTaskBuilder().build(), "AsyncTask::create() task is null!");
    EXPECT_ERROR(AsyncTaskBuilder{.task = builder.task}.build(), "AsyncTask::create() callback is null!");

    const auto task = builder.build();
    EXPECT_ERROR(task->report(0), "AsyncTask::report() called twice!");
    task->run();
    EXPECT_ERROR(task->run(), "AsyncTask::start() AsyncTask is not Init.");
    EXPECT_EQ(task->getCurrentState(), AsyncTask::State::Running);

    reporter.report(1);
    EXPECT_ERROR(reporter.report(2), "AsyncTask::report() called twice!");
    task->invoke();
    EXPECT_ERROR(task->invoke(), "AsyncTask::invoke() called twice!");
    EXPECT_EQ(results, std::vector{1});
}

TEST_F(AsyncTasks, ACompletionThatThrowsIsKeptForAnotherInvoke)
{
    builder.callback = [this](const Dynamic& value) {
        results.push_back(value.cast<int>());
        if (results.size() == 1)
            throw error("not yet");
    };
    const auto task = reportedTask(3);

    EXPECT_ERROR(task->invoke(), "not yet");
    task->invoke();
    EXPECT_ERROR(task->invoke(), "AsyncTask::invoke() called twice!");
    EXPECT_EQ(results, (std::vector{3, 3}));
}

TEST_F(AsyncTasks, AWorkerThreadsResultReachesThePoller)
{
    builder.async = true;
    builder.argument = 21;
    // Reports 0 if it runs on the polling thread, so 42 proves that another thread did the work.
    builder.task = [poller = std::this_thread::get_id()](const Dynamic& argument,
                                                         const AsyncTaskReporter& given) {
        given.report(std::this_thread::get_id() == poller ? 0 : argument.cast<int>() * 2);
    };
    const auto task = builder.build();
    task->run();
    while (task->getCurrentState() != AsyncTask::State::Reported)
        yield();

    task->invoke();
    EXPECT_EQ(results, std::vector{42});
    waitForOwners(task, 2); // The worker has left it to the pool and to us.
}

TEST_F(AsyncTasks, ThePoolLetsGoAfterAMinuteOfGameTimeButAPolledTaskLivesOn)
{
    const auto first = reportedTask(1);
    const auto second = reportedTask(2);

    gameClock.stop();
    pass(10 * AsyncTaskReleasePool::KeepMs);
    gameClock.resume();
    pass(AsyncTaskReleasePool::KeepMs - 1);
    EXPECT_EQ(first->refcounter(), 2);

    pass(1);
    waitForOwners(first, 1);
    // Both were reported at the same clock reading, yet this update let go of the first alone.
    EXPECT_EQ(second->refcounter(), 2);
    first->invoke();
    EXPECT_EQ(results, std::vector{1});
}

TEST_F(AsyncTasks, TheSweeperReleasesATaskWhosePollerLeft)
{
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> alive = captured;
    builder.callback = [captured = std::move(captured)](const Dynamic&) {};
    builder.build()->run();
    // The builder's own copy of the callback has to go, or the captured pointer would not expire.
    builder.callback = nullptr;

    std::exchange(reporter, {}).report(1);
    EXPECT_FALSE(alive.expired());
    clock.advance(AsyncTaskReleasePool::KeepMs);
    // The pool is not updated here, so the release has to come from another thread.
    while (!alive.expired())
        yield();
}

TEST_F(AsyncTasks, ATaskThatIsNeverStartedGoesWithItsLastHolder)
{
    // A frame task that dies before its first frame must not leave its task, and all it captured, behind.
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> alive = captured;
    builder.callback = [captured = std::move(captured)](const Dynamic&) {};
    builder.build();
    builder.callback = nullptr;

    EXPECT_TRUE(alive.expired());
}

TEST_F(AsyncTasks, ExitIsSafeWithTasksInEveryState)
{
    // The threadsafe style runs the test afresh in a new process instead of going on from a fork
    // of this one, in which the other threads would be missing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto leave = [this] {
        static AsyncTaskReporter late;
        builder.build()->run();
        builder.build()->run();
        late = reporter;
        // Registered after the static reporter was constructed, so it runs before that is
        // destroyed and reports a task during exit.
        std::atexit([] { late.report(1); });
        reportedTask(2);
        std::exit(0);
    };
    EXPECT_EXIT(leave(), testing::ExitedWithCode(0), "");
}

/*
 * Runs frame-driven tasks one simulated frame at a time and checks when their handlers are called,
 * with what progress, and how the tasks end. A task is a child of an owner node: frames drive it,
 * the game clock measures its time, and it leaves when done or goes with its owner. The fixture
 * notes calls in a counter and a list, so an expected list reads as a timeline.
 */
#include "services/tasks/FrameTasks.h"

#include "services/tasks/DependentAsyncTask.h"
#include "support/ErrorMatchers.h"
#include "support/PackageFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FrameTasks : public PackageFixture {
protected:
    auto counter()
    {
        return [this] { ++calls; };
    }

    /// Notes each call as its progress, with "<" before a run's first and ">" after its last.
    auto recorder()
    {
        // Progress counts in ten-thousandths, so 10000 is a full run and "<10000>" is a run that
        // begins and ends in one call.
        return [this](DependentRepeatTaskContext run) {
            seen.push_back((run.first() ? "<" : "") + std::to_string(run.progress().value()) +
                           (run.last() ? ">" : ""));
        };
    }

    void stepAfterEach(std::initializer_list<long long> gaps)
    {
        for (const long long ms : gaps)
            stepAfter(ms);
    }

    engine::Node* owner = scene().addChild(engine::Node::create());
    int calls = 0;
    std::vector<std::string> seen;
};

TEST_F(FrameTasks, ARunWaitsForItsDelayAndEndsAtExactlyFullProgress)
{
    owner->addChild(DependentRepeatTask::create(500, 3000, recorder()));

    // The times reached are 499, 500, 2500, 3600 and 3610 ms. The run starts at 500, stands at
    // 2000/3000 = 6666 (rounded down) at 2500, and is capped at 10000 at 3600.
    stepAfterEach({499, 1, 2000, 1100, 10});

    EXPECT_THAT(seen, ElementsAre("<0", "6666", "10000>"));
    EXPECT_THAT(owner->getChildren(), IsEmpty());
}

TEST_F(FrameTasks, ALoopDoesNotDriftAndCatchesUpOneRunAFrame)
{
    owner->addChild(DependentRepeatTask::createLoop(500, 1000, recorder()));

    // Runs keep to 500 + 1000n ms. At 1600 run one (500 to 1500) is over; at 1700 run two has done
    // 200 of 1000; at 3700 it ends. The two frames without a gap then bring run three whole and
    // the first 200 ms of run four.
    stepAfterEach({1600, 100, 2000, 0, 0});

    EXPECT_THAT(seen, ElementsAre("<10000>", "<2000", "10000>", "<10000>", "<2000"));
}

TEST_F(FrameTasks, AHandlerMayEndItsLoopOrRemoveItsOwner)
{
    auto* loop =
        owner->addChild(DependentRepeatTask::createLoop(0, 0, [this](DependentRepeatTaskContext run) {
            if (++calls == run.extra().cast<int>())
                run.terminate();
        }));
    loop->extra(3);
    step(5);
    EXPECT_EQ(calls, 3);

    owner->addChild(
        DependentRepeatTask::createLoop(0, 100, [](auto run) { run.owner()->removeFromParent(); }));
    step(2);
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(FrameTasks, AHandlerThatMovesItsTaskGoesOnWithTheRunWhereItPutIt)
{
    engine::Node* other = scene().addChild(engine::Node::create());
    // Declared ahead because each handler needs its own task's pointer, which addChild() returns
    // only afterwards. The handlers capture it by reference and first run in a later frame.
    DependentRepeatTask* loop = nullptr;
    DependentRepeatTask* once = nullptr;
    DependentRepeatTask* ending = nullptr;
    loop = owner->addChild(
        DependentRepeatTask::createLoop(0, 100, [&, record = recorder()](DependentRepeatTaskContext run) {
            record(run);
            if (run.last())
                loop->moveToParent(*other);
        }));
    once = owner->addChild(DependentRepeatTask::create(0, 0, [&](DependentRepeatTaskContext) {
        ++calls;
        once->moveToParent(*other);
    }));
    ending = owner->addChild(DependentRepeatTask::createLoop(0, 100, [&](DependentRepeatTaskContext run) {
        run.terminate();
        ending->moveToParent(*other);
    }));

    stepAfterEach({100, 10});

    // The loop starts its next run there; the others end there after their last call.
    EXPECT_THAT(seen, ElementsAre("<10000>", "<1000"));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(owner->getChildren(), IsEmpty());
    ASSERT_EQ(other->getChildren().size(), 1u);
    EXPECT_EQ(other->getChildren().front().get(), loop);
}

TEST_F(FrameTasks, TimeStandsStillWithTheGameClock)
{
    after(owner, 100, counter());
    owner->addChild(DependentRepeatTask::create(0, 100, recorder()));
    stepAfter(50);

    gameClock.stop();
    // The handler is still called while the clock stands, with 5000 again, but the minute adds
    // nothing to either task.
    stepAfter(60'000);
    EXPECT_EQ(calls, 0);
    gameClock.resume();
    stepAfterEach({50, 50});

    EXPECT_EQ(calls, 1);
    EXPECT_THAT(seen, ElementsAre("<5000", "5000", "10000>"));
}

TEST_F(FrameTasks, AConditionFiresOnceEvenIfTheActionThrows)
{
    bool ready = false;
    when(
        owner, [&] { return ready; }, [this] { throw ++calls; });
    step(3);

    ready = true;
    // The exception passes out through step(). The task must be spent all the same, or the frames
    // below would raise `calls` above 1.
    EXPECT_THROW(step(), int);
    step(3);

    EXPECT_EQ(calls, 1);
}

TEST_F(FrameTasks, ALoginTaskFiresOnItsTwelfthFrameAfterThreeSeconds)
{
    owner->addChild(DependentSingleTask::createLogin([] { return true; }, counter()));

    // The frame at 2999 ms does not count. The one at 3000 is the first, ten more make eleven, and
    // the next is the twelfth.
    stepAfterEach({2999, 1});
    step(10);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameTasks, TasksDieWithTheirOwnerAndAreFinalizedEitherWay)
{
    // This finalizer runs after its action; the second one runs when the owner is removed, with
    // its action still pending.
    after(owner, 0, [this] { seen.emplace_back("early"); })->setFinalizer(counter());
    after(owner, 500, [this] { seen.emplace_back("late"); })->setFinalizer(counter());
    step();
    EXPECT_EQ(calls, 1);

    owner->removeFromParent();
    stepAfter(1000);

    EXPECT_EQ(calls, 2);
    EXPECT_THAT(seen, ElementsAre("early"));
}

TEST_F(FrameTasks, TheShortFormsKeepTheirTimes)
{
    int frames = 0;
    std::vector<std::pair<float, bool>> steps;
    every(owner, 100, counter());
    everyFrame(owner, [&] { ++frames; });
    animateAfter(owner, 100, 100, [&](float ratio, bool last) { steps.emplace_back(ratio, last); });

    // At 50 ms a frame, every() fires at 100 and 200, and the animation gives 0 at 100, 0.5 at 150
    // and 1 at 200, then is gone.
    stepAfterEach({50, 50, 50, 50, 50});

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(frames, 5);
    EXPECT_THAT(steps, ElementsAre(std::pair(0.F, false), std::pair(0.5F, false), std::pair(1.F, true)));
}

TEST_F(FrameTasks, AnAsynchronousResultArrivesOnTheFrameAfterTheStart)
{
    owner->addChild(DependentAsyncTask::create({
        .task = [](const libp::Dynamic& argument, const auto& reporter) { reporter.report(argument); },
        .callback = [this](const libp::Dynamic& result) { calls += result.cast<int>(); },
        .argument = 7,
    }));

    // The task reports at once, yet the callback waits for the next frame; the 7 travels from the
    // argument through the report to `calls`.
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 7);
    EXPECT_THAT(owner->getChildren(), IsEmpty());
}

TEST_F(FrameTasks, AnAsynchronousCompletionThatThrowsIsNotCalledAgain)
{
    // Left in place, the task would find its result again next frame and act on one reply twice.
    owner->addChild(DependentAsyncTask::create({
        .task = [](const libp::Dynamic&, const auto& reporter) { reporter.report(1); },
        .callback = [this](const libp::Dynamic&) { throw ++calls; },
    }));
    step();

    EXPECT_THROW(step(), int);
    step(3);

    EXPECT_EQ(calls, 1);
    EXPECT_THAT(owner->getChildren(), IsEmpty());
}

TEST_F(FrameTasks, AnAbandonedAsynchronousTaskLetsGoOfItsCompletion)
{
    libp::AsyncTaskReporter waiting;
    const auto captured = std::make_shared<int>();
    owner->addChild(DependentAsyncTask::create({
        .task = [&](const libp::Dynamic&, const auto& reporter) { waiting = reporter; },
        .callback = [captured](const libp::Dynamic&) { ++*captured; },
    }));
    step();

    owner->removeFromParent();
    step();
    waiting.report(1);
    step();

    EXPECT_EQ(*captured, 0);
    // A count of 1 shows that the callback and its copy of the pointer are gone, although
    // `waiting` still holds the reporter.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(FrameTasks, MisuseIsRefused)
{
    EXPECT_ERROR(DependentRepeatTask::create(0, 1, nullptr),
                 "DependentRepeatTask::create() handler is null.");
    EXPECT_ERROR(after(owner, 0, nullptr), "DependentSingleTask::create() func is null.");
    EXPECT_ERROR(when(owner, nullptr, nullptr), "DependentSingleTask::create() checker is null.");

    DependentRepeatTask* task = everyFrame(owner, counter());
    EXPECT_ERROR(task->addChild(engine::Node::create(), 1), "DependentTask::addChild() not supported!");
    // Ended from outside its handler, the task is still there at the next frame, which reports
    // that state as an error.
    task->terminate();
    EXPECT_ERROR(step(), "DependentTask::update() unexpected terminated state!");
}

} // namespace

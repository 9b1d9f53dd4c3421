/*
 * Checks the clocks, a stopwatch, spans split into units, a repeated task and points that refill
 * over time. A manual clock replaces the system's while it is in scope, so the expected times are
 * exact and no test has to wait. Wall time can be moved apart from monotonic time, which shows
 * which of the two a duration follows.
 */
#include "foundation/time/RechargePoint.h"
#include "foundation/time/RepeatTask.h"
#include "foundation/time/Stopwatch.h"
#include "foundation/time/TimeSpan.h"
#include "support/ErrorMatchers.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace libp;

TEST(Clock, TheSystemsClocksComeBackAfterAManualOne)
{
    {
        ManualClock clock(5);
        clock.advance(MillisPerDay);
        EXPECT_EQ(now(), 5 + MillisPerDay);
        EXPECT_GT(monotonic_now(), system_monotonic_now() + MillisPerHour);
    }
    EXPECT_GT(now(), ManualClock::DefaultStart);
    EXPECT_LT(monotonic_now(), system_monotonic_now() + MillisPerHour);
}

TEST(Stopwatch, CountsNeitherPausesNorChangesOfTheDate)
{
    ManualClock clock;
    Stopwatch watch;
    EXPECT_EQ(watch.get(), 0);

    watch.start();
    clock.advance(500);
    clock.setWallTime(0);
    watch.stop();
    clock.advance(2000);
    EXPECT_EQ(watch.get(), 500);

    watch.resume();
    clock.advance(100);
    EXPECT_EQ(watch.get(), 600);
    EXPECT_EQ(Stopwatch(watch).get(), 600);
}

TEST(Stopwatch, RefusesStatesItCannotEnter)
{
    Stopwatch watch;
    EXPECT_ERROR(watch.stop(), "Stopwatch::stop() Not started!");
    EXPECT_ERROR(watch.resume(), "Stopwatch::resume() Not started!");
    watch.start();
    EXPECT_ERROR(watch.resume(), "Stopwatch::resume() Not paused!");
    watch.stop();
    EXPECT_ERROR(watch.stop(), "Stopwatch::stop() Already stopped!");
    EXPECT_ERROR(watch.start(), "Stopwatch::start() Already started!");
    // A stopped watch still counts as started, so it takes a reset before start is accepted.
    watch.reset();
    EXPECT_NO_THROW(watch.start());
}

TEST(TimeSpan, OnlyTheLargestUnitIsUnlimited)
{
    constexpr long long length = MillisPerDay + 2 * MillisPerHour + 3 * MillisPerMinute + 4005;
    const TimeSpanByDays span(length);
    EXPECT_EQ(std::tuple(span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()),
              std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(TimeSpanByHours(length).hours(), 26);
    EXPECT_EQ(TimeSpanByMinutes(length).minutes(), 26 * 60 + 3);

    // Each part is cut towards zero and keeps the sign: -1500 ms is 0 minutes, -1 second and -500
    // ms.
    const TimeSpanByMinutes overdue(-1500);
    EXPECT_EQ(std::tuple(overdue.minutes(), overdue.seconds(), overdue.milliseconds()),
              std::tuple(0, -1, -500));
}

TEST(RepeatTask, IsToldTheTimeItWasEnabled)
{
    ManualClock clock;
    long long told = -1;
    RepeatTask task([&](long long ms) { told = ms; });
    EXPECT_ERROR(task.invoke(), "RepeatTas::invoke() task is disabled.");

    clock.advance(1000);
    task.setEnabled(true);
    task.setEnabled(true);
    clock.advance(30);
    task.invoke();
    EXPECT_EQ(told, 30);
}

TEST(RechargePoint, RefillsFromTheMomentItStopsBeingFull)
{
    ManualClock clock;
    // Ten whole intervals have passed, more than the maximum of 5, so the points are full and no
    // refill is pending.
    RechargePoint points{.base_time = now() - 10'300, .interval = 1000, .maximum = 5};
    EXPECT_EQ(points.getRemainingTime(), -1);

    EXPECT_TRUE(points.pop(2));
    EXPECT_FALSE(points.pop(4));
    clock.advance(400);
    EXPECT_TRUE(points.pop(3));
    EXPECT_EQ(points.getPoint(), 0);
    // The refill began with the first pop, so 1000 - 400 is left. The 300 ms beyond the last whole
    // interval were dropped, and the later pop did not restart the interval.
    EXPECT_EQ(points.getRemainingTime(), 600);

    points.push(9);
    EXPECT_EQ(points.getPoint(), 5);
    EXPECT_ERROR(points.push(-1), "RechargePoint::pop() val should be positive.");
    // More than the maximum is an error, while more than the points left just returned false
    // above.
    EXPECT_ERROR(points.pop(6), "RechargePoint::pop() val should be lesser than maximum.");
}

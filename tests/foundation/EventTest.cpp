#include "foundation/event.h"

#include "foundation/FinalInvoker.h"
#include "foundation/ObservableProperty.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace libp;

TEST(Event, HandlersRunInOrderAndShareReferenceArguments)
{
    event<std::string&, std::string> fired;
    fired += [](std::string& trail, const std::string& word) { trail += "A" + word; };
    fired += [](std::string& trail, const std::string& word) { trail += "B" + word; };
    EXPECT_ERROR(fired.bind(nullptr), "event::bind() handler should not be null.");

    std::string trail;
    fired(trail, "x");
    EXPECT_EQ(trail, "AxBx");
}

TEST(Event, AThrowingHandlerEndsTheFiring)
{
    event<int&> fired;
    fired += [](int& calls) { ++calls; };
    fired += [](int& calls) { throw std::runtime_error(std::to_string(calls)); };
    fired += [](int& calls) { ++calls; };

    int calls = 0;
    EXPECT_THROW(fired(calls), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(Event, HandlersBoundDuringAFiringWaitForTheNext)
{
    event<> fired;
    int lateCalls = 0;
    fired += [&, runs = 0]() mutable {
        for (int i = 0; runs == 0 && i < 100; ++i)
            fired += [&] { ++lateCalls; };
        ++runs;
    };
    fired();
    EXPECT_EQ(lateCalls, 0);
    fired();
    fired();
    EXPECT_EQ(lateCalls, 200);
}

TEST(Event, AFiringOutlivesClearingAndDestruction)
{
    auto fired = std::make_unique<event<>>();
    int calls = 0;
    *fired += [&] { fired->clear(); };
    *fired += [&] { (*fired)(); };
    *fired += [&] { fired.reset(); };
    *fired += [&] { ++calls; };
    (*fired)();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ACopyHasItsOwnHandlers)
{
    int sum = 0;
    event<> original;
    original += [&] { sum += 1; };
    event<> copy;
    copy = original;
    copy += [&] { sum += 10; };
    original();
    copy();
    EXPECT_EQ(sum, 12);
}

TEST(ObservableProperty, TellsTheFirstSubscriberOfAKeyOfEveryAssignment)
{
    ObservableProperty<int> gold;
    std::vector<int> seen;
    EXPECT_TRUE(gold.subscribe(1, [&](int value) { seen.push_back(value + gold.get()); }));
    EXPECT_FALSE(gold.subscribe(1, [&](int) { seen.clear(); }));
    gold = 5;
    gold = 5;
    EXPECT_EQ(seen, (std::vector{10, 10}));

    // An empty subscriber is taken, and fails the next assignment after the value is stored.
    EXPECT_TRUE(gold.subscribe(2, nullptr));
    EXPECT_THROW(gold = 6, std::bad_function_call);
    EXPECT_EQ(gold.get(), 6);
}

TEST(FinalInvoker, RunsOnlyItsLastActionAndOnlyOnce)
{
    std::string trail;
    {
        FinalInvoker invoker([&] { trail += "old"; });
        FinalInvoker other([&] { trail += "new"; });
        invoker = std::move(other);
        EXPECT_EQ(trail, "");

        FinalInvoker taker;
        FinalInvoker given([&] { trail += "taken"; });
        taker.move(given);
    }
    EXPECT_EQ(trail, "takennew");
}

} // namespace

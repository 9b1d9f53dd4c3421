#include "monkey/Monkey.h"

#include "engine/core/Ref.h"
#include "support/GameFixture.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

/// Enough for every place to be left a few times; the whole set runs in CI.
constexpr long long ShortRun = 250;

long long fromEnvironment(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : fallback;
}

void print(const Monkey::Tally& tally, unsigned seed, std::chrono::steady_clock::duration took)
{
    std::cout << "seed " << seed << ": " << tally.events << " events in "
              << std::chrono::duration_cast<std::chrono::seconds>(took).count() << " s, " << tally.launches
              << " launches, " << tally.probes << " probes, " << tally.damagedReplies << " damaged replies, "
              << tally.unprovokedErrors << " unprovoked error overlays, " << tally.unfitReplies
              << " replies refused as not fitting (" << tally.shownRefusals << " shown, "
              << tally.unshownRefusals << " not, " << tally.refusalsOfGoneScenes
              << " after their scene had gone); events by route:";
    for (const auto& [route, events] : tally.eventsByRoute)
        std::cout << ' ' << static_cast<int>(route) << ':' << events;
    std::cout << '\n';
}

class MonkeyRun : public GameFixture {
protected:
    /// Fails on whatever goes wrong, and on what the run leaves alive once the game is closed.
    void runMonkey(unsigned seed, long long events, Monkey::Start first)
    {
        const int living = engine::RefCounted::countLiving();
        const auto began = std::chrono::steady_clock::now();
        Monkey monkey(*this, seed);
        try {
            monkey.run(events, first);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        monkey.finish();
        print(monkey.tally(), seed, std::chrono::steady_clock::now() - began);
        EXPECT_EQ(monkey.tally().unprovokedErrors, 0);
        EXPECT_EQ(monkey.tally().unshownRefusals, 0);
        EXPECT_EQ(engine::RefCounted::countLiving(), living);
    }
};

class FromEachPlace : public MonkeyRun, public testing::WithParamInterface<int> {};

TEST_P(FromEachPlace, NothingBreaksAndEveryScreenCanBeLeft)
{
    const auto first = static_cast<Monkey::Start>(GetParam());
    runMonkey(1000 + GetParam(), ShortRun, first);
}

INSTANTIATE_TEST_SUITE_P(Monkey, FromEachPlace, testing::Range(0, Monkey::StartCount),
                         [](const testing::TestParamInfo<int>& place) {
                             std::string name = nameOf(static_cast<Monkey::Start>(place.param));
                             std::erase(name, ' ');
                             return name;
                         });

/// QUANTIVER_MONKEY_EVENTS=1000000 QUANTIVER_MONKEY_SEED=7 runs as long as that; without them, it makes one
/// short run more from the splash. Run the program itself for long runs: ctest stops a test after 300 s.
TEST_F(MonkeyRun, AsLongAsAsked)
{
    runMonkey(static_cast<unsigned>(fromEnvironment("QUANTIVER_MONKEY_SEED", 1)),
              fromEnvironment("QUANTIVER_MONKEY_EVENTS", ShortRun), Monkey::Start::Splash);
}

/// A request that the game gave up while the server was silent once reached the server that started next,
/// by way of the relay's own message layer, and signed the player in again behind the new game's back: the
/// invasion that followed was refused.
TEST_F(MonkeyRun, WhatASilentServerMissedStaysLost)
{
    runMonkey(29, 1000, Monkey::Start::Splash);
}

} // namespace

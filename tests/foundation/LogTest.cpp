#include "foundation/log.h"

#include "foundation/error.h"
#include "foundation/log_sink.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class Log : public testing::Test {
protected:
    void SetUp() override
    {
        libp::set_log_sink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { libp::set_log_sink(nullptr); }

    Lines lines;
};

TEST_F(Log, ErrorsAndPatternsLeaveTheirLines)
{
    const libp::error failure("100%s broken");
    libp::log("level %0", 3);
    libp::log("5%");
    EXPECT_STREQ(failure.what(), "100%s broken");
    EXPECT_EQ(lines, (Lines{"An error thrown:", "100%s broken", "level 3", "5%"}));
}

TEST_F(Log, IsSilentWhileSwitchedOff)
{
    logprint_off();
    EXPECT_EQ(logprint("hidden"), 0);
    const libp::error unheard("hidden too");
    libp::log("hidden %0", 3);
    logprint_on();
    EXPECT_NE(logprint("shown"), 0);
    EXPECT_EQ(lines, Lines{"shown"});
}

TEST_F(Log, ABrokenPatternLeavesOnlyItsError)
{
    EXPECT_THROW(libp::log("level %1", 3), libp::error);
    EXPECT_EQ(lines, (Lines{"An error thrown:", "libp::make_str() argument is not exists."}));
}

TEST_F(Log, ThreadsTakeTurnsAtTheSink)
{
    {
        std::vector<std::jthread> writers(4);
        for (std::jthread& writer : writers) {
            writer = std::jthread([] {
                for (int i = 0; i < 500; ++i)
                    libp::log("line %0", i);
            });
        }
    }
    EXPECT_EQ(lines.size(), 2000U);
}

TEST_F(Log, AFailingSinkDoesNotReachTheCaller)
{
    libp::set_log_sink([](std::string_view) { throw libp::error("disk full"); });
    EXPECT_EQ(logprint("lost"), 0);
}

} // namespace

/*
 * Runs the built program as a child process with a temporary profile and judges it by its log,
 * output and exit code. SDL is given drivers that need neither a screen nor a sound device.
 */
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;

namespace {

class Program : public testing::Test {
protected:
    Program()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    ChildProcess start() const { return {QUANTIVER_PROGRAM, {"--profile", profile.path()}}; }

    TempFolder profile;
    // Built from profile, so it has to be declared after it.
    std::string log = profile.path("quantiver.log");
};

TEST_F(Program, SignsInToItsOwnServerAndStopsCleanly)
{
    ChildProcess game = start();
    game.awaitLine("requesting nickname", log);

    EXPECT_EQ(game.stop(SIGTERM), 0) << game.output();
    EXPECT_TRUE(std::filesystem::exists(profile.path("server.db")));
}

TEST_F(Program, ASecondGameOnOneProfileIsTurnedAway)
{
    ChildProcess first = start();
    // Once this line is logged the first game holds the profile. Starting the second sooner would
    // leave open which of them is refused.
    first.awaitLine("LAUNCH", log);

    ChildProcess second = start();
    EXPECT_EQ(second.wait(), EXIT_FAILURE);
    EXPECT_THAT(second.output(), HasSubstr("already running"));
    EXPECT_EQ(first.stop(SIGTERM), 0) << first.output();
}

TEST_F(Program, AnErrorEndsItWithAMessageAndTheLogsLocation)
{
    // A thousand letters are no database, so the server cannot open its file and the start must
    // fail.
    profile.write("server.db", std::string(1000, 'x'));

    ChildProcess game = start();
    EXPECT_EQ(game.wait(), EXIT_FAILURE);
    EXPECT_THAT(game.output(), HasSubstr("server.db"));
    EXPECT_THAT(game.output(), HasSubstr("quantiver.log"));
}

} // namespace

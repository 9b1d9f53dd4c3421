/*
 * Installs the build into a temporary folder, moves the result, and then tests the moved copy:
 * that the game starts and stops there, and that its desktop entry and icon are in place.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// `cmake --install` into one folder, which is then moved: the game must find its library and its files from
/// anywhere.
class Installed : public testing::Test {
protected:
    Installed()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string install = "cmake --install " QUANTIVER_BUILD_FOLDER " --prefix " +
                                    root.path("first") + " >" + root.path("install.log");
        EXPECT_EQ(std::system(install.c_str()), 0);
        // After the rename the path given to the install no longer exists, so a file looked up by
        // that path would be missed.
        fs::rename(root.path("first"), prefix);
    }

    TempFolder root;
    TempFolder profile;
    std::string prefix = root.path("moved");
};

TEST_F(Installed, TheGameRunsFromAMovedPrefix)
{
    ChildProcess game(prefix + "/bin/quantiver", {"--profile", profile.path()});
    // The line in the log shows that the game is up, so the signal meets a running game and not
    // one still starting.
    game.awaitLine("requesting nickname", profile.path("quantiver.log"));
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.output();
}

TEST_F(Installed, TheDesktopEntryValidatesAndNamesAnInstalledIcon)
{
    const std::string entry = prefix + "/share/applications/quantiver.desktop";
    // This needs desktop-file-validate on the PATH; without it the command's status is not 0 and
    // the test fails.
    EXPECT_EQ(std::system(("desktop-file-validate " + entry).c_str()), 0);
    EXPECT_TRUE(fs::exists(prefix + "/share/icons/hicolor/256x256/apps/quantiver.png"));
}

} // namespace

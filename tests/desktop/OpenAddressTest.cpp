/*
 * Puts a small script in place of xdg-open and checks which addresses reach it, and that they
 * arrive unchanged.
 */
#include "desktop/openAddress.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

TEST(OpenAddress, HandsOnlyWebAndMailAddressesToTheHandlerAsTheyStand)
{
    const TempFolder folder;
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    EXPECT_FALSE(desktop::openAddress("https://example.com"));

    // The script writes its first argument to a file beside itself. The quotes, semicolon and
    // $(...) in the address would come out altered if a shell had read them on the way.
    folder.write("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.heard\"\n");
    std::filesystem::permissions(folder.path("xdg-open"), std::filesystem::perms::owner_all);
    EXPECT_FALSE(desktop::openAddress("file:///etc/passwd"));
    EXPECT_FALSE(desktop::openAddress("--help"));

    const std::string address = "https://example.com/?a=$(exit); b='c'";
    EXPECT_TRUE(desktop::openAddress(address));
    setenv("PATH", path.c_str(), 1);
    // openAddress does not wait for the handler, so the file is read only after the child has
    // ended.
    wait(nullptr);
    std::string heard;
    std::getline(std::ifstream(folder.path("xdg-open.heard")), heard);
    EXPECT_EQ(heard, address);
}

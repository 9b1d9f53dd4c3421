/*
 * Writes small files into a temporary folder and checks which of them a name leads to, what
 * happens when there is none, and how the writable folder behaves. Files with the same name hold
 * different text, so the text shows where it was found.
 */
#include "engine/files/Files.h"

#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class PackageFiles : public testing::Test {
protected:
    PackageFiles() { files.setPackagePath(folder.path("package")); }

    std::string text(const std::string& name) const
    {
        const libp::shared_buf bytes = files.read(name);
        // The buffer must be exactly as large as the file, with no spare room.
        EXPECT_EQ(bytes.capacity(), bytes.length());
        return std::string(bytes.view());
    }

    TempFolder folder;
    Files files;
};

TEST_F(PackageFiles, SearchPathsAreTriedInOrderAndThenTheRoot)
{
    folder.write("package/a.txt", "root");
    folder.write("package/maps/a.txt", "maps");
    folder.write("package/maps/single/a.txt", "single");
    folder.write("package/b.txt", "only in the root");
    folder.write("elsewhere.txt", "outside");
    // A folder that doesn't exist is passed over, and the order of the list decides between the
    // other two.
    files.setSearchPaths({"absent", "maps/single", "maps"});

    EXPECT_EQ(text("a.txt"), "single");
    EXPECT_EQ(text("b.txt"), "only in the root");
    EXPECT_EQ(text(folder.path("elsewhere.txt")), "outside");

    files.reset();
    files.setPackagePath(folder.path("package"));
    EXPECT_EQ(text("a.txt"), "root");
}

TEST_F(PackageFiles, AMissingFileIsNamedAndAFolderIsNoFile)
{
    folder.write("package/maps/empty.xml", "");

    // An empty file is a valid result and not a missing one.
    EXPECT_EQ(text("maps/empty.xml"), "");
    EXPECT_THAT([&] { files.read("gone.xml"); }, FailsWith("gone.xml"));
    EXPECT_FALSE(files.find("maps"));
    EXPECT_FALSE(files.find(""));
}

TEST_F(PackageFiles, TheWritableFolderIsCreatedAndANameCanFollowItsPath)
{
    files.setWritablePath(folder.path("profiles/first"));
    // The path ends in a separator, so a name can be appended directly.
    const std::string settings = files.getWritablePath() + "settings";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // checks.
    std::ofstream(settings) << "volume";

    EXPECT_TRUE(Files::exists(folder.path("profiles/first/settings")));
    // A file stands where a parent folder would be needed, so creation must fail.
    EXPECT_THAT([&] { files.setWritablePath(settings + "/below"); }, FailsWith("settings/below"));
    EXPECT_TRUE(Files::remove(settings));
    EXPECT_FALSE(Files::remove(settings));
}

} // namespace
} // namespace engine

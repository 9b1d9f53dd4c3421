/*
 * Runs the file services on two temporary folders, one for the package and one for the profile.
 * Package files are found through the search paths and loaded by the bank, which trims text files
 * and keeps what it has read; the texts are loaded from such files by language. Profile files are
 * written and read back through the I/O handle. The links made in the profile folder reveal how a
 * write reaches the disk.
 */
#include "engine/files/Files.h"
#include "services/Services.h"
#include "services/files/IoHandle.h"
#include "services/files/ResourceBank.h"
#include "services/files/TextData.h"
#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

using namespace std::string_literals;

namespace {

class Resources : public testing::Test {
protected:
    Resources()
    {
        services::start({.packageFolder = package.path(), .profileFolder = profile.path()});
        io.setResourcePath({"meta", "maps"});
    }

    // The body of a destructor runs before the members go, so the services are shut down while
    // both folders still exist.
    ~Resources() override { services::shutDown(); }

    TempFolder package;
    TempFolder profile;
    IoHandle& io = *IoHandle::instance();
    ResourceBank& bank = *ResourceBank::instance();
    TextData& texts = *TextData::instance();
};

TEST_F(Resources, TextFilesEndWithTheirOutermostStructureAndAZero)
{
    // The file holds kept followed by cut, and the bank returns kept and a zero. An outermost
    // structure that is never closed, as in open.ns, leaves the zero alone. The text in exact.ns
    // is 4 + 251 + 1 = 256 characters long, so its zero is the 257th byte.
    const struct {
        std::string name, kept, cut;
    } cases[] = {
        {"table.ns", "[list:[i4:1]]", "\n[more]"},
        {"exact.ns", "[as:" + std::string(251, 'x') + "]", ""},
        {"open.ns", "", "[list:[i4:1]"},
        {"map.xml", "<?xml version='1.0'?><!-- note --><a><b/></a>", "<c/>"},
        {"sheet.plist", "<plist></plist>", "\n\n"},
    };
    for (const auto& file : cases) {
        package.write("maps/" + file.name, file.kept + file.cut);
        EXPECT_EQ(bank.load(file.name).view(), file.kept + '\0') << file.name;
    }
}

TEST_F(Resources, OtherFilesAreKeptAsTheyAreAndReadOnce)
{
    package.write("meta/picture.png", "a\0]b"s);
    // The suffix s keeps the zero inside the literal. In a text file the data would end at the
    // bracket; here the b after it stays.
    EXPECT_EQ(bank.load("picture.png").view(), "a\0]b"s);

    package.write("meta/picture.png", "changed");

    EXPECT_EQ(bank.load("picture.png").view(), "a\0]b"s);
    EXPECT_THAT(engine::Files::instance().getSearchPaths(),
                testing::ElementsAre("meta", "maps", "not_used_stub_path"));
}

TEST_F(Resources, MissingAndEmptyFilesAreErrors)
{
    package.write("empty.ns", "");
    package.write("tiny.ns", "[");
    // Too large to be read, so no data comes, as of a file that is missing; it takes no room on the disk.
    package.write("huge.png", "");
    std::filesystem::resize_file(package.path("huge.png"), (1LL << 30) + 1);

    EXPECT_ERROR(bank.load("missing.ns"), "shared_buf::ctor() pointer is null.");
    EXPECT_ERROR(bank.load("huge.png"), "shared_buf::ctor() pointer is null.");
    // A file that is found but too short fails with its name, unlike one that gives no data. A
    // lone bracket is an error too, although the longer unclosed list in open.ns loads.
    EXPECT_ERROR(bank.load("empty.ns"), "ResourceBank::load() failed to load empty.ns");
    EXPECT_ERROR(bank.load("tiny.ns"), "ResourceBank::load() failed to load tiny.ns");
}

TEST_F(Resources, AWriteReplacesTheFileAndNeverTruncatesItInPlace)
{
    EXPECT_FALSE(io.readBinaryFile("save"));
    ASSERT_TRUE(io.writeBinaryFile("save", "the old bytes", 13));
    // Both names now lead to the same data on the disk. Had the write truncated that data in
    // place, the second name would read "new" as well.
    std::filesystem::create_hard_link(profile.path("save"), profile.path("same file"));

    EXPECT_TRUE(io.writeBinaryFile("save", "new", 3));

    EXPECT_EQ(io.readBinaryFile("save").view(), "new");
    EXPECT_EQ(io.readBinaryFile("same file").view(), "the old bytes");
    EXPECT_TRUE(io.removeFile("save"));
    EXPECT_FALSE(io.isFileExists("save"));
}

TEST_F(Resources, AWriteToAFullDiskFailsAndKeepsTheOldFile)
{
    profile.write("save", "old");
    // The new content goes to save.new first, and this link sends it to a device on which each
    // write fails for want of room. The old file must not have been touched by then.
    std::filesystem::create_symlink("/dev/full", profile.path("save.new"));

    EXPECT_FALSE(io.writeBinaryFile("save", "new", 3));

    EXPECT_EQ(io.readBinaryFile("save").view(), "old");
}

TEST_F(Resources, TextsAreThoseOfOneLanguageOrElseTheirKeys)
{
    package.write("meta/locale_en.ns", "[smap:[:yes][as:Yes][:stars][as:Stars%90]]");
    package.write("meta/locale_de.ns", "[smap:[:yes][as:Ja]]");
    package.write("meta/locale_fr.ns", "[list:]");

    texts.load("en");
    // The number takes the place of %90 in the text.
    EXPECT_EQ(localized("stars", 3), "Stars3");
    texts.load("de");
    EXPECT_EQ(texts.get("yes"), "Ja");
    // Loading a language drops the one before it: the English text for stars does not show
    // through.
    EXPECT_EQ(texts.get("stars"), "stars");

    // The temporary key is gone after this statement, so the returned reference must lead to a
    // copy that the texts own. The key is long because a short one could lie inside the string
    // object, where reading it too late might go unnoticed.
    const std::string& kept = texts.get("a missing key that is too long to lie inside a string"s);
    EXPECT_EQ(kept, "a missing key that is too long to lie inside a string");

    // A file that holds a list instead of a map throws, and the German texts are gone by then, so
    // the key itself comes back.
    EXPECT_THROW(texts.load("fr"), std::bad_cast);
    EXPECT_EQ(texts.get("yes"), "yes");
}

} // namespace

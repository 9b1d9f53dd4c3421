#include "foundation/buffers/file.h"

#include "foundation/buffers/textbuf.h"
#include "support/ErrorMatchers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace libp;
using namespace std::string_literals;

TEST(File, IsReadBackWholeAsBytesOrText)
{
    const TempFolder folder;
    const std::string path = folder.path("note");
    EXPECT_FALSE(file_exists(path));
    EXPECT_TRUE(file_writetext(path, "abc"));
    EXPECT_FALSE(file_writetext(path, nullptr));
    EXPECT_TRUE(file_exists(path));

    int size = 0;
    const shared_buf text = file_readtext(path, &size);
    EXPECT_EQ(text.make_str(), "abc\0"s);
    EXPECT_EQ(text.cursor(), 4);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(file_readbinary(path).make_str(), "abc");

    EXPECT_TRUE(file_writetext(path, ""));
    EXPECT_TRUE(file_readbinary(path));
}

TEST(File, WhatCannotBeReadInFullGivesNoBuffer)
{
    const TempFolder folder;
    // The kernel reports a whole page as the size of this file, and then delivers a few bytes.
    const std::string shorterThanItsSize = "/sys/devices/system/cpu/online";
    for (const std::string& path : {folder.path("missing"), folder.path(), shorterThanItsSize}) {
        int size = -7;
        EXPECT_FALSE(file_readbinary(path, &size)) << path;
        EXPECT_EQ(size, -7);
    }
}

TEST(File, AFileLargerThanAnyBufferGivesNoBuffer)
{
    const TempFolder folder;
    const std::string path = folder.path("huge");
    // Sparse, so it takes no room on the disk; its size does not fit an int.
    folder.write("huge", "");
    std::filesystem::resize_file(path, 3LL << 30);
    int size = -7;
    EXPECT_FALSE(file_readbinary(path, &size));
    EXPECT_EQ(size, -7);
}

TEST(File, ANegativeSizeWritesNothing)
{
    const TempFolder folder;
    const std::string path = folder.path("note");
    ASSERT_TRUE(file_writetext(path, "kept"));
    EXPECT_FALSE(file_writebinary(path, "abc", -1));
    EXPECT_EQ(file_readbinary(path).make_str(), "kept");
}

TEST(File, AFullDiskIsReported)
{
    EXPECT_FALSE(file_writetext("/dev/full", "fails only on closing"));
    EXPECT_FALSE(file_writetext("/dev/full", std::string(100'000, 'x').c_str()));
}

TEST(TextBuf, CopiesEndInAZero)
{
    EXPECT_EQ(make_textbuf("abc", 2).make_str(), "ab\0"s);
    EXPECT_EQ(make_textbuf("abc", -5).make_str(), "\0"s);
    EXPECT_EQ(make_xmlbuf("<a><b/></a>junk").make_str(), "<a><b/></a>\0"s);
    EXPECT_ERROR(make_textbuf(nullptr, 1), "libp::make_buf() input should not be null!");
    EXPECT_ERROR(make_xmlbuf("no markup"), "libp::make_xmlbuf() input is not valid!");
}

} // namespace

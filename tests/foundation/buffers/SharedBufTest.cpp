#include "foundation/buffers/shared_buf.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using libp::shared_buf;

// A failed allocation can be shown only without the sanitizers: their shadow memory needs far more address
// space than a limit leaves, and their allocators end the process rather than fail.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define QUANTIVER_ALLOCATION_CAN_FAIL 1
#endif

#ifdef QUANTIVER_ALLOCATION_CAN_FAIL

/// Leaves the process room for `spare` more bytes of address space, so that a larger block cannot be had.
void limitAddressSpace(long long spare)
{
    long long pages = 0;
    std::FILE* const statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%lld", &pages) != 1)
        std::exit(2);
    std::fclose(statm);
    const auto limit = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + spare);
    const rlimit room{limit, limit};
    if (setrlimit(RLIMIT_AS, &room) != 0)
        std::exit(3);
}

[[noreturn]] void growBeyondTheMemoryThereIs()
{
    limitAddressSpace(256 << 20);
    shared_buf buffer = shared_buf::create_from_string("kept");
    const std::string complaint = errorOf([&] { buffer.ensure_extend(shared_buf::MaxCapacity - 4); });
    const bool unchanged = buffer.make_str() == "kept" && buffer.capacity() == 256;
    std::exit(complaint == "shared_buf::extend() failed to allocate 1073741824 bytes." && unchanged ? 0 : 1);
}
#endif

TEST(SharedBuf, GrowsInPowersOfTwo)
{
    shared_buf buffer;
    EXPECT_FALSE(buffer);
    for (const auto& [written, capacity] : {std::pair{1, 256}, {299, 512}, {212, 512}, {1, 1024}}) {
        buffer.print(std::string(written, 'x'));
        EXPECT_EQ(buffer.capacity(), capacity);
    }
}

TEST(SharedBuf, PrintsOverwriteFromTheCursor)
{
    shared_buf buffer = shared_buf::create_from_string("..........................");
    EXPECT_ERROR(buffer.cursor(buffer.length()), "shared_buf::cursor() cursor should be less than length.");
    buffer.cursor(1);
    EXPECT_EQ(buffer.print(-12), 3);
    buffer.print(' ');
    buffer.print<double>(2);
    buffer.print(true);
    buffer.printf("<%0>", 7);
    EXPECT_EQ(buffer.make_str(), ".-12 2.00true<7>..........");
    EXPECT_EQ(buffer.cursor(), 16);
}

TEST(SharedBuf, CopiesShareBytesAndCursorButClonesDoNot)
{
    shared_buf buffer = shared_buf::create_from_string("ab");
    const shared_buf copy = buffer;
    const shared_buf clone = buffer.clone();
    buffer.print('c');
    EXPECT_EQ(copy.make_str(), "abc");
    EXPECT_EQ(copy.cursor(), 3);
    EXPECT_EQ(clone.make_str(), "ab");
    EXPECT_EQ(clone.cursor(), 2);

    std::free(buffer.unlink());
    EXPECT_FALSE(copy);
}

TEST(SharedBuf, ItsTextKeepsZerosAndHasRoomForOneMoreCharacter)
{
    shared_buf buffer;
    buffer.print(std::string(100, 'x'));
    buffer.print('\0');
    buffer.print('y');
    const std::string text = buffer.make_str();
    EXPECT_EQ(text, std::string(100, 'x') + '\0' + 'y');
    EXPECT_GT(text.capacity(), text.size());
}

TEST(SharedBuf, CanAppendItsOwnContentWhileGrowing)
{
    shared_buf buffer = shared_buf::create_from_string("x");
    for (int i = 0; i < 12; ++i)
        buffer.print(buffer.view());
    EXPECT_EQ(buffer.make_str(), std::string(4096, 'x'));
}

TEST(SharedBuf, TakesOverOnlyAFullOrAnEmptyBlock)
{
    void* const block = std::calloc(300, 1);
    EXPECT_ERROR(shared_buf(nullptr, 0), "shared_buf::ctor() pointer is null.");
    EXPECT_ERROR(shared_buf(block, 0), "shared_buf::ctor() capacity is zero.");
    // A negative capacity would hand readers a negative length.
    EXPECT_ERROR(shared_buf(block, -1), "shared_buf::ctor() capacity is zero.");
    EXPECT_ERROR(shared_buf(block, -1, -1), "shared_buf::ctor() capacity is zero.");
    EXPECT_ERROR(shared_buf(block, 300, 8), "shared_buf::ctor() length is lesser than capacity.");
    EXPECT_THROW(shared_buf(block, 300, 301), libp::error);

    const shared_buf clone = shared_buf(block, 300, 300).clone();
    EXPECT_EQ(clone.capacity(), 512);
    EXPECT_EQ(clone.length(), 300);
    EXPECT_EQ(clone.cursor(), 0);
}

/// A taken-over block of 300 bytes, filled up to `free` bytes before its end.
shared_buf blockOf300With(int free)
{
    shared_buf buffer(std::malloc(300), 300);
    buffer.print(std::string(300 - free, '.'));
    return buffer;
}

TEST(SharedBuf, ATakenOverBlockMovesToAPowerOfTwoOnceAWriteReachesItsEnd)
{
    struct Case {
        const char* write;
        int free;
        std::function<void(shared_buf&)> print;
        int capacity;
    };
    const std::initializer_list<Case> cases{
        {"300 bytes into the empty block", 300, [](shared_buf& b) { b.print(std::string(300, 'x')); }, 512},
        {"299 bytes into the empty block", 300, [](shared_buf& b) { b.print(std::string(299, 'x')); }, 300},
        {"the last byte", 1, [](shared_buf& b) { b.print('x'); }, 512},
        {"a byte before the last", 2, [](shared_buf& b) { b.print('x'); }, 300},
        {"a number up to the end", 3, [](shared_buf& b) { b.print(-12); }, 512},
        {"bytes written in place up to the end", 4,
         [](shared_buf& b) {
             b.ensure_extend(4);
             b.cursor_add(4);
         },
         512},
    };
    for (const Case& c : cases) {
        shared_buf buffer = blockOf300With(c.free);
        c.print(buffer);
        EXPECT_EQ(buffer.capacity(), c.capacity) << c.write;
        EXPECT_EQ(buffer.make_str().substr(0, 300 - c.free), std::string(300 - c.free, '.')) << c.write;
    }

    shared_buf full(256);
    full.print(std::string(256, 'x'));
    EXPECT_EQ(full.capacity(), 256);
}

TEST(SharedBuf, ShrinkingCutsTheContentToTheBlock)
{
    shared_buf buffer = shared_buf::create_from_string(std::string(300, 'x').c_str());
    buffer.extend(100);
    EXPECT_EQ(buffer.capacity(), 100);
    EXPECT_EQ(buffer.length(), 100);
    EXPECT_EQ(buffer.cursor(), 100);
    EXPECT_EQ(buffer.make_str(), std::string(100, 'x'));

    buffer.extend(0);
    EXPECT_FALSE(buffer);
    EXPECT_EQ(buffer.length(), 0);
    EXPECT_EQ(buffer.cursor(), 0);
}

TEST(SharedBuf, WithoutCapacityTheBlockIsNotHandedOut)
{
    shared_buf buffer = shared_buf::create_from_string("abc");
    void* const block = buffer.pointer();
    buffer._capacity(0);
    EXPECT_EQ(buffer.get(), nullptr);
    EXPECT_FALSE(buffer);
    EXPECT_EQ(buffer.pointer(), block);

    buffer._capacity(256);
    buffer._length(2);
    buffer._cursor(1);
    EXPECT_EQ(buffer.make_str(), "ab");
    EXPECT_EQ(buffer.current(), static_cast<char*>(block) + 1);
}

TEST(SharedBuf, ImpossibleSizesAreRefusedAndChangeNothing)
{
    shared_buf buffer = shared_buf::create_from_string("kept");
    for (const int size : {shared_buf::MaxCapacity + 1, INT_MAX}) {
        EXPECT_THROW(buffer.ensure_extend(size), libp::error);
        EXPECT_THROW(buffer.ensure_capacity(size), libp::error);
    }
    for (const int size : {-1, shared_buf::MaxCapacity + 1, INT_MAX})
        EXPECT_THROW(buffer.length(size), libp::error);
    EXPECT_EQ(buffer.make_str(), "kept");
    EXPECT_EQ(buffer.cursor(), 4);
}

TEST(SharedBuf, NegativeRoomAsksForNothing)
{
    for (const int size : {-1, INT_MIN}) {
        shared_buf empty;
        empty.ensure_extend(size);
        empty.ensure_capacity(size);
        EXPECT_FALSE(empty);

        shared_buf buffer = shared_buf::create_from_string("kept");
        buffer.ensure_extend(size);
        buffer.ensure_capacity(size);
        EXPECT_EQ(buffer.capacity(), 256);
        EXPECT_EQ(buffer.make_str(), "kept");

        // Still one buffer, which its copies share.
        shared_buf sized(size);
        EXPECT_FALSE(sized);
        const shared_buf copy = sized;
        sized.print('x');
        EXPECT_EQ(copy.make_str(), "x");
    }
    EXPECT_EQ(shared_buf(0).capacity(), 256);
}

#ifdef QUANTIVER_ALLOCATION_CAN_FAIL
TEST(SharedBufDeathTest, AFailedAllocationIsReportedAndChangesNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(growBeyondTheMemoryThereIs(), testing::ExitedWithCode(0), "");
}
#endif

} // namespace

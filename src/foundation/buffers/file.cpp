/*
 * Reads and writes whole files through C stdio, with an owner that closes the file on early
 * returns. Both readers share one routine that measures the file, allocates a buffer and fills it,
 * and differ only in the zero that the text reader appends.
 */
#include "foundation/buffers/file.h"

#include "foundation/error.h"

#include <cstdio>
#include <memory>

namespace libp {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

enum class Terminator { None, Zero };

/// Negative on failure. Leaves the file at its start.
long sizeOf(std::FILE* file)
{
    // The rewind is tried even if seeking to the end failed; a failure of either gives -1.
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    return std::fseek(file, 0, SEEK_SET) == 0 ? size : -1;
}

shared_buf readWhole(const std::string& path, int* size, Terminator terminator)
try {
    const File file(std::fopen(path.c_str(), "rb"));
    const long found = file ? sizeOf(file.get()) : -1;
    // `MaxCapacity` itself is refused, which leaves room for the zero.
    if (found < 0 || found >= shared_buf::MaxCapacity)
        return {};

    const auto length = static_cast<int>(found);
    // An empty file still gets a block of `MinCapacity`, so its buffer tests true, unlike a failed
    // read.
    shared_buf content(terminator == Terminator::Zero ? length + 1 : length);
    // Reads straight into the block, which leaves length and cursor at 0 until `cursor_add`. A
    // file that gives fewer bytes than measured counts as a failure.
    if (std::fread(content.current(), 1, length, file.get()) != static_cast<std::size_t>(length))
        return {};
    content.cursor_add(length);
    if (terminator == Terminator::Zero)
        content.print('\0');
    if (size)
        *size = length;
    return content;
} catch (const error&) {
    // The buffer could not be allocated, which the error has logged.
    return {};
}

} // namespace

bool file_exists(const std::string& path)
{
    return !path.empty() && File(std::fopen(path.c_str(), "rb")) != nullptr;
}

shared_buf file_readbinary(const std::string& path, int* size)
{
    return readWhole(path, size, Terminator::None);
}

shared_buf file_readtext(const std::string& path, int* size)
{
    return readWhole(path, size, Terminator::Zero);
}

bool file_writebinary(const std::string& path, const void* data, int size)
{
    // Must come before the opening, because "wb" empties the file at once.
    if (!data || size < 0)
        return false;
    // Not const, because the end takes the file away from its owner: it closes by hand to see the
    // result, and the owner must not close it again.
    File file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(data, 1, size, file.get()) != static_cast<std::size_t>(size))
        return false;
    // Closing writes what is still buffered, so it can fail too.
    return std::fclose(file.release()) == 0;
}

bool file_writetext(const std::string& path, const char* text)
{
    return file_writebinary(path, text, immutable_string<char>::measure(text));
}

} // namespace libp

int asset_length(const char* /*name*/)
{
    return 0;
}

int asset_read(const char* /*name*/, void* /*destination*/)
{
    return 0;
}

/*
 * Keeps a `malloc` block with its capacity, length and cursor in one state that copied handles
 * share, and frees the block with the last of them. Printed text ends up in the `print` for raw
 * bytes, which makes room, copies and advances the cursor. Growth runs from `ensure_extend`
 * through `ensure_capacity` to `extend`, which may move the block, so a pointer into it must be
 * fetched again afterwards.
 */
#include "foundation/buffers/shared_buf.h"

#include "foundation/error.h"
#include "foundation/text/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace libp {
namespace {

void checkBlock(const void* block, int capacity)
{
    if (!block)
        throw error("shared_buf::ctor() pointer is null.");
    if (capacity <= 0)
        throw error("shared_buf::ctor() capacity is zero.");
}

[[noreturn]] void refuseSize(long long size)
{
    throw error(make_str("shared_buf::ensure_capacity() size is out of range. - %0", size));
}

// Takes a wide integer so that sums can be checked before they are narrowed: two sizes of 1 << 30
// add up to more than an `int` holds.
int checkedSize(long long size)
{
    if (size < 0 || size > shared_buf::MaxCapacity)
        refuseSize(size);
    return static_cast<int>(size);
}

} // namespace

// `make_shared` remembers this type, so the block is freed although handles point to a plain
// `State` without a virtual destructor. Copying is deleted because two owners would free the same
// block; assigning a plain `State` through the base replaces the fields and frees nothing.
struct shared_buf::OwnedState : State {
    OwnedState() = default;
    OwnedState(const OwnedState&) = delete;
    OwnedState& operator=(const OwnedState&) = delete;
    ~OwnedState() { std::free(block); }
};

// Stands in for the state of handles that were moved from. It is const, so a write first gives the
// handle a state of its own, and it is ready before any dynamic initialisation runs.
constinit const shared_buf::State shared_buf::MovedFrom{};

shared_buf::shared_buf()
{
    init();
}

shared_buf::shared_buf(int n)
{
    init();
    // Zero is not below the capacity of 0, so it still allocates `MinCapacity`; a negative count
    // leaves the buffer without a block.
    ensure_capacity(n);
}

shared_buf::shared_buf(void* block, int capacity)
{
    // Checked before adoption, so if this throws, the block still belongs to the caller.
    checkBlock(block, capacity);
    adopt(block, capacity, 0);
}

shared_buf::shared_buf(void* block, int capacity, int length)
{
    checkBlock(block, capacity);
    if (length < capacity)
        throw error("shared_buf::ctor() length is lesser than capacity.");
    if (length > capacity)
        throw error("shared_buf::ctor() length is greater than capacity.");
    adopt(block, capacity, length);
}

shared_buf shared_buf::create_from_string(const char* text)
{
    shared_buf buffer;
    buffer.print(text);
    return buffer;
}

void shared_buf::init()
{
    shared = std::make_shared<OwnedState>();
}

shared_buf shared_buf::clone() const
{
    if (!pointer())
        return {};
    shared_buf copy(capacity());
    copy.print(view());
    // Printing left the cursor at the end. The raw setter restores it, because `cursor(int)`
    // refuses the end of the content.
    copy._cursor(cursor());
    return copy;
}

void* shared_buf::unlink()
{
    // Resetting the shared state in the same step keeps the destructor from freeing a block that
    // the caller now owns.
    return std::exchange(writableState(), State{}).block;
}

std::string shared_buf::make_str() const
{
    // Room for one character more, so a caller can end the text without moving it.
    std::string text;
    text.reserve(static_cast<std::size_t>(length()) + 1);
    text.append(view());
    return text;
}

void shared_buf::ensure_capacity(int n)
{
    if (n < capacity())
        return;
    checkedSize(n);
    // With a capacity of 256, a request for 300 gives 512. The check above keeps the rounded size
    // at 1 << 30 or less, which fits an `int`.
    const auto size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, MinCapacity))));
    // A block already of that size would only be resized to itself.
    if (size != capacity() || !pointer())
        extend(size);
}

void shared_buf::ensure_extend(int n)
{
    // With capacity 256 and the cursor at 200, 100 more bytes exceed the 56 left, so room for 300
    // is requested.
    if (n >= capacity() - cursor())
        ensure_capacity(checkedSize(static_cast<long long>(cursor()) + checkedSize(n)));
}

void shared_buf::extend(int size)
{
    // Handled apart, because what `realloc` does for size zero differs between platforms.
    if (checkedSize(size) == 0) {
        std::free(unlink());
        return;
    }
    State& buffer = writableState();
    // Kept in a separate pointer: if `realloc` fails, the old block lives on and the state still
    // describes it. Shrinking cuts length and cursor down to the new size.
    void* const block = std::realloc(buffer.block, size);
    if (!block)
        throw error(libp::make_str("shared_buf::extend() failed to allocate %0 bytes.", size));
    buffer = {static_cast<char*>(block), size, std::min(buffer.length, size), std::min(buffer.cursor, size)};
}

void shared_buf::length(int n)
{
    // A negative length would have every reader of the content run off the block.
    ensure_capacity(checkedSize(n));
    // The raw setter, because `cursor(0)` throws while the length is 0. Capacity comes first, so a
    // failure there changes neither field.
    _cursor(0);
    _length(n);
}

void shared_buf::cursor(int n)
{
    if (n < 0 || n >= length())
        throw error("shared_buf::cursor() cursor should be less than length.");
    _cursor(n);
}

int shared_buf::print(const void* data, int n)
{
    if (!data || n < 1)
        return 0;
    const auto* source = static_cast<const char*>(data);
    // `std::less` also orders pointers into unrelated memory, which the plain operator does not
    // promise.
    if (n >= capacity() - cursor()) {
        // Growing may move the block, and with it a source that lies inside.
        const bool inside = !std::less<>()(source, get()) && std::less<>()(source, get() + capacity());
        const std::ptrdiff_t offset = inside ? source - get() : 0;
        ensure_extend(n);
        if (inside)
            source = get() + offset;
    }
    // Source and target may overlap when the buffer prints part of itself, which `memcpy` does not
    // allow.
    std::memmove(current(), source, n);
    return print_finalize(n);
}

int shared_buf::print(const char* text)
{
    return text ? print(std::string_view(text)) : 0;
}

int shared_buf::print(const std::string& text)
{
    return print(std::string_view(text));
}

int shared_buf::print(std::string_view text)
{
    return print(text.data(), checkedSize(static_cast<long long>(text.size())));
}

int shared_buf::print(const immutable_string<char>& text)
{
    return print(text.get(), text.length());
}

int shared_buf::print(constant_string<char> text)
{
    return print(text.get(), text.length());
}

int shared_buf::printf(constant_string<char> format, format_arguments arguments)
{
    return print(libp::make_str(format, arguments));
}

// Overwrites the state without freeing a block, so it suits only a handle that has none, as in the
// constructors. The cursor, not named here, becomes 0.
void shared_buf::adopt(void* block, int capacity, int length)
{
    writableState() = {.block = static_cast<char*>(block), .capacity = capacity, .length = length};
}

int shared_buf::printInteger(long long value)
{
    // The lowest 64-bit value has 19 digits and a sign. With more room than that `to_chars` cannot
    // fail and writes in place; otherwise the number is built apart and printed, which may grow
    // the block.
    constexpr int LongestInteger = 20;
    if (capacity() - cursor() <= LongestInteger)
        return print(NumberText(value).view());
    char* const first = current();
    return print_finalize(static_cast<int>(std::to_chars(first, first + LongestInteger, value).ptr - first));
}

int shared_buf::printDecimal(double value)
{
    return print(NumberText(value, NumberText::StandardDecimals).view());
}

} // namespace libp

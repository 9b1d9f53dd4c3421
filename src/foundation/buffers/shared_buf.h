#pragma once

#include "foundation/text/make_str.h"

#include <memory>
#include <string>
#include <string_view>

namespace libp {

/// A handle on a growing block of bytes with a length and a write cursor. Copies share all three; `clone`
/// does not. The buffer adds no terminating zero of its own. A handle that was moved from acts as a new empty
/// buffer.
///
/// To write in place: `ensure_extend(n)`, write at most n bytes at `current()`, then `cursor_add` their
/// count. Whatever grows the block throws `error`, and changes nothing, if the size is impossible or memory
/// runs out.
class shared_buf {
public:
    static constexpr int MinCapacity = 256;
    static constexpr int MaxCapacity = 1 << 30;

    /// Has no block yet.
    shared_buf();
    /// Empty, with room for `n` bytes.
    explicit shared_buf(int n);
    /// Takes over a block from `malloc`, as empty.
    shared_buf(void* block, int capacity);
    /// Takes over a block from `malloc`, as full: `length` must equal `capacity`. The cursor is at 0.
    shared_buf(void* block, int capacity, int length);

    /// Holds the text without its terminator.
    static shared_buf create_from_string(const char* text);

    /// Points this handle at a new empty buffer; its copies keep the old one.
    void init();
    shared_buf clone() const;
    /// Empties the buffer for all its handles and hands the block to the caller, who must `free` it.
    void* unlink();

    void* pointer() const { return state().block; }
    /// The block, or null while the capacity is below 1.
    char* get() const { return capacity() > 0 ? state().block : nullptr; }
    char* begin() const { return get(); }
    char* current() const { return get() + cursor(); }
    int capacity() const { return state().capacity; }
    int length() const { return state().length; }
    int cursor() const { return state().cursor; }
    explicit operator bool() const { return get() != nullptr; }

    /// The content in place, valid until the next write.
    std::string_view view() const { return {get(), static_cast<std::size_t>(length())}; }
    /// A copy of the content, with room for one character more.
    std::string make_str() const;

    /// Unless the capacity exceeds `n`, moves the block to the smallest power of two, from `MinCapacity` on,
    /// that holds `n` bytes; so a taken-over block of another size moves once a write reaches its end. A
    /// negative `n` asks for nothing.
    void ensure_capacity(int n);
    /// Makes room for `n` more bytes at the cursor; a negative `n` asks for nothing.
    void ensure_extend(int n);
    /// Resizes the block to exactly `size` bytes.
    void extend(int size);
    /// Sets the length and rewinds the cursor. Bytes beyond the old length hold anything.
    void length(int n);
    /// Throws unless `n` is the position of a byte of the content, so the cursor cannot be set to the end.
    void cursor(int n);
    /// Advances over bytes written in place; the length follows the cursor.
    void cursor_add(int n);
    /// `cursor_add` that returns `n`.
    int print_finalize(int n);

    /// Raw setters of one field each, for the class's own use: they check nothing and can break every
    /// promise above.
    void pointer(void* block) { writableState().block = static_cast<char*>(block); }
    void _capacity(int n) { writableState().capacity = n; }
    void _length(int n) { writableState().length = n; }
    void _cursor(int n) { writableState().cursor = n; }

    /// Every `print` overwrites from the cursor on, advances it and returns the number of bytes written.
    int print(const void* data, int n);
    int print(char character);
    int print(const char* text);
    int print(const std::string& text);
    int print(std::string_view text);
    int print(const immutable_string<char>& text);
    int print(constant_string<char> text);

    /// Integers in decimal, floats with two decimals, flags as "true" or "false".
    template <typename Number>
    requires std::is_arithmetic_v<Number>
    int print(Number value)
    {
        if constexpr (std::is_same_v<Number, bool>)
            return print(value ? "true" : "false");
        else if constexpr (std::is_integral_v<Number>)
            return printInteger(static_cast<long long>(value));
        else
            return printDecimal(value);
    }

    /// Prints what `make_str` builds.
    int printf(constant_string<char> format, format_arguments arguments);

    template <std::size_t N, FormatArgument... Args>
    int printf(const char (&format)[N], const Args&... arguments)
    {
        return print(libp::make_str(format, arguments...));
    }

private:
    struct State {
        char* block = nullptr;
        int capacity = 0;
        int length = 0;
        int cursor = 0;
    };
    struct OwnedState;

    static const State MovedFrom;

    const State& state() const { return shared ? *shared : MovedFrom; }
    State& writableState();

    void adopt(void* block, int capacity, int length);
    int printInteger(long long value);
    int printDecimal(double value);

    std::shared_ptr<State> shared;
};

inline void shared_buf::cursor_add(int n)
{
    State& buffer = writableState();
    buffer.cursor += n;
    if (buffer.cursor > buffer.length)
        buffer.length = buffer.cursor;
}

inline int shared_buf::print_finalize(int n)
{
    cursor_add(n);
    return n;
}

inline int shared_buf::print(char character)
{
    if (capacity() - cursor() <= 1)
        ensure_extend(1);
    char* const target = current();
    cursor_add(1);
    *target = character;
    return 1;
}

inline shared_buf::State& shared_buf::writableState()
{
    if (!shared)
        init();
    return *shared;
}

} // namespace libp

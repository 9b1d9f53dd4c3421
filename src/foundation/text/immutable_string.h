#pragma once

#include "foundation/text/constant_string.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace libp {

template <typename Char>
class immutable_string;

template <typename Char>
struct immutable_string_builder;

/// Renders a number into a fresh zero-terminated array and returns its length.
template <>
struct immutable_string_builder<char> {
    static int build(std::shared_ptr<const char[]>& text, long long value);
    static int build(std::shared_ptr<const char[]>& text, double value, unsigned char precision);
};

/// A text that never changes and is shared by its copies. Everything that can fill a placeholder of
/// `make_str` converts to it: integers in decimal, floats with two decimals, flags as "true" or "false".
template <>
class immutable_string<char> {
public:
    template <std::integral Integer>
    immutable_string(Integer value)
    {
        if constexpr (std::is_unsigned_v<Integer>)
            init(static_cast<unsigned long long>(value));
        else
            init(static_cast<long long>(value));
    }

    template <typename Enum>
    requires std::is_enum_v<Enum> immutable_string(Enum value)
        : immutable_string(static_cast<long long>(value))
    {
    }

    immutable_string(double value);
    immutable_string(bool value);
    immutable_string(char character);
    /// A null pointer gives the empty text.
    immutable_string(const char* characters);
    immutable_string(const char* characters, int n);
    immutable_string(const std::string& characters);
    immutable_string(std::string_view characters);
    /// Refers to the literal in place.
    immutable_string(constant_string<char> literal);

    /// Zero-terminated.
    const char* get() const { return text.get(); }
    int length() const { return count; }

    /// The length of a zero-terminated text; 0 for null.
    static int measure(const char* characters);

private:
    void init(long long value);
    void init(unsigned long long value);
    void init(double value, unsigned char precision);
    void init(bool value);
    void init(const char* characters, int n);
    void init(constant_string<char> literal);

    std::shared_ptr<const char[]> text;
    int count = 0;
};

} // namespace libp

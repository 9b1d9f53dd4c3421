#pragma once

#include <concepts>
#include <cstddef>
#include <string>

namespace libp {

/// A string literal with its length. Owns nothing.
template <typename Char>
class constant_string {
public:
    template <std::size_t N>
    constexpr constant_string(const Char (&literal)[N]) : text(literal), count(static_cast<int>(N) - 1)
    {
    }

    constexpr const Char* get() const { return text; }
    constexpr int length() const { return count; }

    /// A copy, up to the first zero.
    std::string make_str() const requires std::same_as<Char, char> { return text; }

private:
    const Char* text;
    int count;
};

} // namespace libp

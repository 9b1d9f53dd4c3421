#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace libp {

/// A number as printf writes it, but on the stack and whatever the locale.
class NumberText {
public:
    /// Every float that is stored, sent or formatted has this many decimals.
    static constexpr unsigned char StandardDecimals = 2;

    explicit NumberText(long long value);
    NumberText(double value, unsigned char decimals);

    std::string_view view() const { return {characters.data(), length}; }

private:
    static constexpr int MaxIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
    static constexpr int MaxDecimals = std::numeric_limits<unsigned char>::max();

    std::array<char, sizeof("-.") + MaxIntegerDigits + MaxDecimals> characters;
    std::size_t length;
};

namespace internal {

std::string make_str_from_digit(int value);
std::string make_str_from_digit(long long value);
std::string make_str_from_digit(unsigned int value);
std::string make_str_from_digit(unsigned long long value);
std::string make_str_from_digit(float value, unsigned char precision);
std::string make_str_from_digit(double value, unsigned char precision);

} // namespace internal
} // namespace libp

/*
 * Reads numbers at the start of a text and reports how many characters they took. The integer
 * scanners share one template, which branches off for hexadecimal; the floating-point scanners
 * share another, which gathers the digits into a whole mantissa and a power of ten and converts
 * only at the end. The output is written only when the number is accepted.
 */
#include "foundation/numbers/scan.h"

#include "foundation/text/digits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using libp::is_digit;

const char* skipDigits(const char* text, int base = 10)
{
    while (libp::digit_value(*text) != libp::NoDigit && libp::digit_value(*text) < base)
        ++text;
    return text;
}

template <typename Integer>
int scanHexadecimal(const char* text, Integer& out)
{
    constexpr int MaxDigits = 2 * sizeof(Integer);
    const char* const digits = text + 2;
    const char* const end = skipDigits(digits, 16);
    std::make_unsigned_t<Integer> bits = 0;
    // Read as unsigned so that the pattern of a negative number fits: "0xFFFFFFFF" as an int is
    // -1. A bare "0x" fails in from_chars, and a ninth digit is refused for an int even if the
    // first ones are zeros.
    if (end - digits > MaxDigits || std::from_chars(digits, end, bits, 16).ec != std::errc())
        return 0;
    out = static_cast<Integer>(bits);
    return static_cast<int>(end - text);
}

template <typename Integer>
int scanInteger(const char* text, Integer* out)
{
    if (!text || !out)
        return 0;
    if (text[0] == '0' && text[1] == 'x')
        return scanHexadecimal(text, *out);

    // After a minus sign, digits is one past text, so the zero test below takes "0" but refuses
    // "-0" as well as "07".
    const char* const digits = *text == '-' ? text + 1 : text;
    const char* const end = skipDigits(digits);
    // Only zero itself may begin with "0".
    if (*digits == '0' && end != text + 1)
        return 0;
    return std::from_chars(text, end, *out).ec == std::errc() ? static_cast<int>(end - text) : 0;
}

/// The number mantissa * 10^exponent.
struct Decimal {
    long long mantissa = 0;
    long long exponent = 0;

    /// Divides by the powers below one, which a double cannot hold exactly, so that "0.33" is 0.33.
    double value() const
    {
        constexpr int LargestPower = std::numeric_limits<double>::max_exponent10;
        const auto power = [](long long n) { return std::pow(10.0, static_cast<double>(n)); };
        const auto digits = static_cast<double>(mantissa);
        if (exponent >= 0)
            return digits * power(exponent);
        if (exponent >= -LargestPower)
            return digits / power(-exponent);
        // A power of ten above 308 would be infinite, so the division is done in two steps: for
        // 10^-310, first by 10^308, then by 10^2.
        return digits / power(LargestPower) / power(-exponent - LargestPower);
    }
};

Decimal readDigits(const char* first, const char* point, const char* end, int maxSignificant)
{
    // Starts at the count of digits before the point and drops by one per digit read, so digits
    // left out still count for the size. "12.34" gives 1234 and 2 - 4 = -2; "1234567890.5" cut to
    // 9 digits gives 123456789 and 10 - 9 = 1.
    Decimal number{.exponent = point - first};
    int significant = 0;
    for (const char* digit = first; digit != end && significant < maxSignificant; ++digit) {
        if (digit == point)
            continue;
        number.mantissa = number.mantissa * 10 + (*digit - '0');
        --number.exponent;
        // Leading zeros use up none of the allowed digits, so "0.05" has one significant digit.
        if (number.mantissa != 0)
            ++significant;
    }
    return number;
}

/// Applies the signed exponent at `sign`; returns where it ends, or null if it is not valid.
const char* applyExponent(const char* sign, Decimal& number)
{
    if (*sign != '+' && *sign != '-')
        return nullptr;
    const char* const digits = sign + 1;
    const char* const end = skipDigits(digits);
    // Written like an integer: only zero itself may begin with "0".
    int magnitude = 0;
    if ((*digits == '0' && end != digits + 1) || std::from_chars(digits, end, magnitude).ec != std::errc())
        return nullptr;
    number.exponent += *sign == '-' ? -magnitude : magnitude;
    return end;
}

template <typename Float>
int scanDecimal(const char* text, Float* out, int maxSignificant)
{
    if (!text || !out)
        return 0;
    const bool negative = *text == '-';
    const char* const first = negative ? text + 1 : text;
    const char* const point = skipDigits(first);
    const bool singleDigit = point == first + 1;
    if (point == first || (*first == '0' && !singleDigit) || *point != '.' || !is_digit(point[1]))
        return 0;

    const char* end = skipDigits(point + 1);
    Decimal number = readDigits(first, point, end, maxSignificant);
    // An exponent that is not valid refuses the whole number: "12.5e+3" gives 0, not 12.5. After a
    // zero mantissa the "e" is left unread, so "0.0e+5" takes three characters.
    if (number.mantissa != 0 && (*end == 'e' || *end == 'E'))
        end = singleDigit ? applyExponent(end + 1, number) : nullptr;
    if (!end)
        return 0;

    // The sign goes on the integer, which has no negative zero, so "-0.0" gives plain 0.
    if (negative)
        number.mantissa = -number.mantissa;
    *out = number.mantissa == 0 ? 0 : static_cast<Float>(number.value());
    return static_cast<int>(end - text);
}

} // namespace

int scan_i4(const char* text, int* out)
{
    return scanInteger(text, out);
}

int scan_i8(const char* text, long long* out)
{
    return scanInteger(text, out);
}

int scan_f4(const char* text, float* out)
{
    return scanDecimal(text, out, std::numeric_limits<int>::digits10);
}

int scan_f8(const char* text, double* out)
{
    return scanDecimal(text, out, std::numeric_limits<long long>::digits10);
}

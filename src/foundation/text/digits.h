#pragma once

namespace libp {

constexpr int NoDigit = -1;

constexpr bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

/// 0 to 9 for a decimal digit, 10 to 35 for an ASCII letter of either case, otherwise `NoDigit`.
constexpr int digit_value(char character)
{
    if (is_digit(character))
        return character - '0';
    if (character >= 'A' && character <= 'Z')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 10;
    return NoDigit;
}

} // namespace libp

#include "foundation/text/NumberText.h"

#include <charconv>

namespace libp {

NumberText::NumberText(long long value)
{
    char* const first = characters.data();
    length = std::to_chars(first, first + characters.size(), value).ptr - first;
}

NumberText::NumberText(double value, unsigned char decimals)
{
    char* const first = characters.data();
    length = std::to_chars(first, first + characters.size(), value, std::chars_format::fixed, decimals).ptr -
             first;
}

namespace internal {

std::string make_str_from_digit(int value)
{
    return std::to_string(value);
}

std::string make_str_from_digit(long long value)
{
    return std::to_string(value);
}

std::string make_str_from_digit(unsigned int value)
{
    return std::to_string(value);
}

std::string make_str_from_digit(unsigned long long value)
{
    return std::to_string(value);
}

std::string make_str_from_digit(float value, unsigned char precision)
{
    return make_str_from_digit(static_cast<double>(value), precision);
}

std::string make_str_from_digit(double value, unsigned char precision)
{
    return std::string(NumberText(value, precision).view());
}

} // namespace internal
} // namespace libp

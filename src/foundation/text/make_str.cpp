#include "foundation/text/make_str.h"

#include "foundation/error.h"
#include "foundation/text/digits.h"

namespace libp {
namespace {

const char* argumentFor(char placeholder, format_arguments arguments)
{
    const int index = digit_value(placeholder);
    if (index == NoDigit)
        throw error("libp::make_str() unknown entity");
    if (index >= static_cast<int>(arguments.size()))
        throw error("libp::make_str() argument is not exists.");
    return arguments.begin()[index].get();
}

} // namespace

template <>
std::string make_str<char>(const char* format, format_arguments arguments)
{
    std::string result;
    for (const char* next = format; *next; ++next) {
        if (*next != '%')
            result += *next;
        else if (*++next == '%')
            result += '%';
        else
            result += argumentFor(*next, arguments);
    }
    return result;
}

std::string make_str(constant_string<char> format, format_arguments arguments)
{
    return make_str<char>(format.get(), arguments);
}

std::string make_str(const std::string& format, format_arguments arguments)
{
    return make_str<char>(format.c_str(), arguments);
}

} // namespace libp

#include "foundation/text/parse.h"

#include "foundation/error.h"
#include "foundation/numbers/scan.h"

#include <string_view>

namespace libp {
namespace {

template <typename Number>
Number parse(int (*scan)(const char*, Number*), const char* text, const char* complaint)
{
    Number value{};
    if (scan(text, &value) == 0)
        throw error(complaint);
    return value;
}

} // namespace

bool parse_bool(const char* text)
{
    const std::string_view word = text ? text : "";
    if (word != "true" && word != "false")
        throw error("DynamicParser::invoke() input is not valid.");
    return word == "true";
}

int parse_i4(const char* text)
{
    return parse(scan_i4, text, "parse_i4() input is not valid!");
}

long long parse_i8(const char* text)
{
    return parse(scan_i8, text, "parse_i8() input is not valid!");
}

float parse_f4(const char* text)
{
    return parse(scan_f4, text, "parse_f4() input is not valid!");
}

double parse_f8(const char* text)
{
    return parse(scan_f8, text, "parse_f8() input is not valid!");
}

} // namespace libp

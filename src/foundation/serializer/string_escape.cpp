#include "foundation/serializer/string_escape.h"

#include "foundation/error.h"
#include "foundation/text/digits.h"

#include <array>

namespace libp::internal {
namespace {

constexpr char EscapeMark = '%';

/// A character's position is its digit.
constexpr std::string_view EscapeSet = " \t\r\n[]{}:%";

/// By byte; zero for those that stand for themselves.
constexpr auto EscapeDigits = [] {
    std::array<char, 256> digits{};
    for (std::size_t i = 0; i < EscapeSet.size(); ++i)
        digits[EscapeSet[i]] = static_cast<char>('0' + i);
    return digits;
}();

} // namespace

int escape_string(std::string_view text, shared_buf& out)
{
    if (text.size() > shared_buf::MaxCapacity / 2)
        throw error("DynamicNetTextSerializer::serialize<string>() input is too long.");
    out.ensure_extend(2 * static_cast<int>(text.size()));
    char* const first = out.current();
    char* next = first;
    for (const char character : text) {
        const char digit = EscapeDigits[static_cast<unsigned char>(character)];
        *next++ = digit ? EscapeMark : character;
        if (digit)
            *next++ = digit;
    }
    return out.print_finalize(static_cast<int>(next - first));
}

std::string unescape_string(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (auto mark = text.find(EscapeMark); mark != std::string_view::npos; mark = text.find(EscapeMark)) {
        if (mark + 1 == text.size() || !is_digit(text[mark + 1]))
            throw error("DynamicNetTextSerializer::deserialize<string>() input is not valid.");
        result.append(text.substr(0, mark));
        result += EscapeSet[digit_value(text[mark + 1])];
        text.remove_prefix(mark + 2);
    }
    result.append(text);
    return result;
}

} // namespace libp::internal

#include "foundation/text/findlength.h"

#include "foundation/text/findtext.h"

#include <string_view>

namespace libp {
namespace {

/// Skips declarations and comments.
const char* findRootElement(const char* text)
{
    const char* bracket = findtext(text, "<");
    while (bracket && (bracket[1] == '?' || bracket[1] == '!'))
        bracket = findtext(bracket + 1, "<");
    return bracket;
}

} // namespace

int findlength_ns(const char* text)
{
    int depth = 0;
    for (const char* next = text; next && *next; ++next) {
        if (*next == '[')
            ++depth;
        else if (*next == ']' && --depth <= 0)
            return depth == 0 ? static_cast<int>(next + 1 - text) : 0;
    }
    return 0;
}

int findlength_xml(const char* text)
{
    int depth = 0;
    for (const char* next = findRootElement(text); next && *next; ++next) {
        if (*next == '<' && next[1] != '!') {
            depth += next[1] == '/' ? -1 : 1;
        } else if (*next == '>') {
            if (next[-1] == '/')
                --depth;
            if (depth <= 0)
                return depth == 0 ? static_cast<int>(next + 1 - text) : 0;
        }
    }
    return 0;
}

int findlength_plist(const char* text)
{
    constexpr std::string_view EndTag = "</plist>";
    const char* const found = findtext(text, EndTag.data());
    return found ? static_cast<int>(found + EndTag.size() - text) : 0;
}

} // namespace libp

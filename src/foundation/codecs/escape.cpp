/*
 * Converts text to and from XML and URI escapes with one shared loop. transcode hands the unread
 * rest of the source to a step function, which prints its output and returns how many characters
 * to drop. Steps keep no state between calls, and must take at least one character, or the loop
 * would not end. Output is not scanned again, so the "&" of a fresh "&lt;" is not escaped twice.
 */
#include "foundation/codecs/escape.h"

#include "foundation/codecs/in_place.h"
#include "foundation/text/digits.h"

#include <array>

namespace libp {
namespace {

struct Entity {
    char character;
    std::string_view text;
};

constexpr std::array Entities{
    Entity{'>', "&gt;"},  Entity{'<', "&lt;"},    Entity{'"', "&quot;"},
    Entity{'&', "&amp;"}, Entity{'\'', "&apos;"},
};

constexpr std::string_view UnreservedMarks = "-_.~";
constexpr std::string_view HexDigits = "0123456789abcdef";

/// Writes what the start of `rest` stands for, and returns how many characters of it that took.
using Step = std::size_t (*)(std::string_view rest, shared_buf& out);

int transcode(const char* function, const char* src, shared_buf& out, Step step)
{
    // Must come first, since a string_view cannot be built from a null pointer.
    internal::check_source(function, src);
    const int start = out.cursor();
    for (std::string_view rest = src; !rest.empty();)
        rest.remove_prefix(step(rest, out));
    return out.cursor() - start;
}

std::size_t copyCharacter(std::string_view rest, shared_buf& out)
{
    // The single character printed doubles as the count of characters taken.
    return out.print(rest.front());
}

std::size_t escapeXml(std::string_view rest, shared_buf& out)
{
    for (const Entity& entity : Entities) {
        if (rest.front() == entity.character) {
            out.print(entity.text);
            return 1;
        }
    }
    return copyCharacter(rest, out);
}

std::size_t unescapeXml(std::string_view rest, shared_buf& out)
{
    if (rest.front() != '&')
        return copyCharacter(rest, out);
    for (const Entity& entity : Entities) {
        // The table's text includes the semicolon, so "&lt" without one matches nothing and ends
        // in the throw. What was printed before that stays in the buffer.
        if (rest.starts_with(entity.text)) {
            out.print(entity.character);
            return entity.text.size();
        }
    }
    throw error("libp::unescape_xml() unknown entity");
}

std::size_t escapeUri(std::string_view rest, shared_buf& out)
{
    const char character = rest.front();
    if (digit_value(character) != NoDigit || UnreservedMarks.find(character) != UnreservedMarks.npos)
        return copyCharacter(rest, out);
    if (character == ' ')
        return out.print('+');
    // A plain char may be negative and would then give a wrong index. Byte 233 gives 14 and 9,
    // hence "%e9".
    const auto byte = static_cast<unsigned char>(character);
    out.print('%');
    out.print(HexDigits[byte / HexDigits.size()]);
    out.print(HexDigits[byte % HexDigits.size()]);
    return 1;
}

/// Whatever is neither digit nor letter counts on from "a" as well.
int lenientHexValue(char character)
{
    const int value = digit_value(character);
    return value != NoDigit ? value : character - 'a' + 10;
}

std::size_t unescapeUri(std::string_view rest, shared_buf& out)
{
    constexpr std::size_t EscapeLength = 3;
    if (rest.front() == '+')
        return out.print(' ');
    if (rest.front() != '%')
        return copyCharacter(rest, out);
    // Only the "%" is dropped: in a trailing "%4" the "4" is copied by the next step.
    if (rest.size() < EscapeLength)
        return 1;
    // For "%41" this is 4 << 4 | 1 = 65, the letter "A".
    out.print(static_cast<char>(lenientHexValue(rest[1]) << 4 | lenientHexValue(rest[2])));
    return EscapeLength;
}

} // namespace

int xml_escape(const char* src, shared_buf& out)
{
    // Passing __func__ from here makes a null source report the public function instead of
    // transcode.
    return transcode(__func__, src, out, escapeXml);
}

int xml_unescape(const char* src, shared_buf& out)
{
    return transcode(__func__, src, out, unescapeXml);
}

int uri_escape(const char* src, shared_buf& out)
{
    return transcode(__func__, src, out, escapeUri);
}

int uri_unescape(const char* src, shared_buf& out)
{
    return transcode(__func__, src, out, unescapeUri);
}

} // namespace libp

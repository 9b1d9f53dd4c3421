/*
 * Writes the client's flags and nickname to its user. setNickname() takes the text apart with
 * takeCharacter(), which returns 0 for what it cannot convert; 0 lies in the first range of
 * Unprintable, so such characters drop out without an error.
 */
#include "server/accounts/Profile.h"

#include "foundation/text/unicode.h"
#include "foundation/text/utf.h"

#include <algorithm>
#include <array>

namespace server::profile {
namespace {

constexpr std::size_t MaxNicknameLength = 16;
constexpr const char* DefaultNickname = "Runner";

/// Controls, marks of writing direction, surrogates and non-characters.
constexpr std::array<std::pair<char16_t, char16_t>, 7> Unprintable{{{0, 0x1F},
                                                                    {0x7F, 0x9F},
                                                                    {0x200B, 0x200F},
                                                                    {0x2028, 0x202E},
                                                                    {0x2060, 0x206F},
                                                                    {0xD800, 0xDFFF},
                                                                    {0xFFFE, 0xFFFF}}};

bool isPrintable(char16_t character)
{
    return std::ranges::none_of(Unprintable, [character](auto range) {
        return character >= range.first && character <= range.second;
    });
}

/// Removes a lead byte and its continuation bytes; 0 if they are no character that the game can hold.
char16_t takeCharacter(std::string_view& text)
{
    // Starts after the first byte, so at least one byte is taken each time and the caller's loop
    // ends; the text must not be empty. For C3 A9 the search passes A9, and both bytes are taken.
    const auto end =
        std::find_if(text.begin() + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    // The copy gives the converter the closing zero that a view does not promise.
    const std::string bytes(text.begin(), end);
    text.remove_prefix(bytes.size());

    std::array<unsigned short, 2> units{};
    const unicode_result result = unicode_utf8_to_ucs2(bytes.c_str(), units.data(), units.size());
    return result.status == unicode_result::Complete ? units[0] : 0;
}

} // namespace

void setFlags(User user, long long flags)
{
    const FlagsBaseRef<true> sent(flags);
    // Copying the whole value would overwrite the tutorial and quest flags, by which
    // rewards::progress() recognises a repeated event.
    const auto own = user.flags().cast_mutable();
    own.feedback0(sent.feedback0());
    own.demoted(sent.demoted());
}

void setNickname(User user, std::string_view text)
{
    std::u16string name;
    // Counts the characters kept, so dropped ones use up none of the 16.
    while (!text.empty() && name.size() < MaxNicknameLength) {
        const char16_t character = takeCharacter(text);
        if (isPrintable(character) && !(name.empty() && character == u' '))
            name += character;
    }
    // "ab " gives 1 + 1 = 2 and keeps "ab". For an empty name the search returns npos, and npos +
    // 1 is 0, which is a valid place to erase from.
    name.erase(name.find_last_not_of(u' ') + 1);
    user.nickname(name.empty() ? DefaultNickname : libp::conv_to_u8(name));
}

} // namespace server::profile

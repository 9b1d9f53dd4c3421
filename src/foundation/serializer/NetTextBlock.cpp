#include "foundation/serializer/NetTextBlock.h"

#include "foundation/error.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace libp::internal {
namespace {

constexpr const char* WhiteSpace = " \t\r\n";

/// Where the run of content from `text` on ends: at white space, a comment, the end of the text, the bracket
/// that brings `depth` to zero, or `stop`.
const char* skipContent(const char* text, int& depth, char stop)
{
    for (;; ++text) {
        const char character = *text;
        depth += (character == '[' ? 1 : 0) - (character == ']' ? 1 : 0);
        if (depth == 0 || character == stop || character == '{')
            return text;
        if (static_cast<unsigned char>(character) <= ' ' && std::strchr(WhiteSpace, character))
            return text;
    }
}

/// Skips white space and comments. A comment that is never closed runs to the end of the text.
const char* skipFiller(const char* text)
{
    for (text += std::strspn(text, WhiteSpace); *text == '{'; text += std::strspn(text, WhiteSpace)) {
        text += 1 + std::strcspn(text + 1, "{}");
        if (*text == '{')
            throw error("__load_block() unexcepted comment entry symbol found!");
        if (*text == '}')
            ++text;
    }
    return text;
}

/// Appends content to `part` up to `stop`, the end of the block or the end of the text, and returns which.
const char* collect(std::string& part, const char* text, int& depth, char stop)
{
    while (true) {
        const char* const end = skipContent(text, depth, stop);
        part.append(text, end);
        if (depth == 0 || *end == stop || *end == '\0')
            return end;
        text = skipFiller(end);
    }
}

/// By byte, how it changes the depth of brackets. White space, comments and the end of the text are marked
/// apart.
constexpr int Filler = 2;
constexpr auto DepthSteps = [] {
    std::array<signed char, 256> steps{};
    for (const char filler : std::string_view(" \t\r\n{\0", 6))
        steps[static_cast<unsigned char>(filler)] = Filler;
    steps['['] = 1;
    steps[']'] = -1;
    return steps;
}();

/// The bracket that closes the block whose content starts at `text`; null if white space, a comment or the
/// end of the text comes first.
const char* findPlainEnd(const char* text)
{
    // Adding the step, rather than branching on each bracket, keeps this loop free of guesses that fail.
    for (int depth = 1;; ++text) {
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): a step is a small number, not a character
        const int step = DepthSteps[static_cast<unsigned char>(*text)];
        if (step == Filler)
            return nullptr;
        depth += step;
        if (depth == 0)
            return text;
    }
}

/// Points the parts straight into the text, which spares a copy of it, where nothing has to be cut out and
/// the tag holds no bracket: the value's brackets then balance, so its reader stops at the closing one.
/// Returns the position after the block, or null where the parts have to be compacted.
const char* loadInPlace(NetTextBlock& block, const char* text)
{
    const char* const end = findPlainEnd(text);
    if (!end)
        return nullptr;
    const char* const tagEnd =
        std::find_if(text, end, [](char letter) { return letter == ':' || letter == '['; });
    if (*tagEnd == '[')
        return nullptr;
    block.tag = {text, tagEnd};
    block.value = tagEnd == end ? std::string_view(end, end) : std::string_view(tagEnd + 1, end);
    block.loaded = true;
    return end + 1;
}

/// Gathers the tag and then the value into `block.compacted`, leaving out white space and comments.
const char* loadCompacted(NetTextBlock& block, const char* text)
{
    std::string& parts = block.compacted;
    int depth = 1;
    text = collect(parts, text, depth, ':');
    const std::size_t tagLength = parts.size();
    if (*text == ':')
        text = collect(parts, text + 1, depth, '\0');
    block.tag = std::string_view(parts).substr(0, tagLength);
    block.value = std::string_view(parts).substr(tagLength);
    block.loaded = depth == 0;
    return text + 1;
}

} // namespace

const char* load_block(NetTextBlock& block, const char* text)
{
    if (!text)
        throw error("__load_block() input is null.");
    block.loaded = false;
    block.tag = block.value = {};
    block.compacted.clear();

    text = skipFiller(text);
    if (*text == '\0')
        return text + 1;
    if (*text != '[')
        refuse_stray_content();

    const char* const after = loadInPlace(block, text + 1);
    return after ? after : loadCompacted(block, text + 1);
}

void refuse_stray_content()
{
    throw error("__load_block() unexcepted state!");
}

} // namespace libp::internal

#include "foundation/serializer/NetTextBlock.h"

#include "foundation/error.h"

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

} // namespace

const char* load_block(NetTextBlock& block, const char* text)
{
    if (!text)
        throw error("__load_block() input is null.");
    block = {};

    text = skipFiller(text);
    if (*text == '\0')
        return text + 1;
    if (*text != '[')
        refuse_stray_content();

    int depth = 1;
    text = collect(block.tag, text + 1, depth, ':');
    if (*text == ':')
        text = collect(block.value, text + 1, depth, '\0');
    block.loaded = depth == 0;
    return text + 1;
}

void refuse_stray_content()
{
    throw error("__load_block() unexcepted state!");
}

} // namespace libp::internal

#pragma once

#include <string>

/// One block "[tag:value]" cut out of a text, without white space and comments.
struct NetTextBlock {
    /// A complete block was found.
    bool loaded = false;
    std::string tag;
    /// Blocks nested in it keep their brackets.
    std::string value;
};

namespace libp::internal {

/// Fills `block` from the first block of the text and returns the position after it; if the text ends first,
/// the position after its terminator. Throws `error` for content outside a block and for a nested comment.
const char* load_block(NetTextBlock& block, const char* text);

/// Throws the error for content that stands where only a block may.
[[noreturn]] void refuse_stray_content();

} // namespace libp::internal

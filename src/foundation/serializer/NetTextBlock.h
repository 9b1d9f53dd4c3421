#pragma once

#include <string>
#include <string_view>

/// One block "[tag:value]" cut out of a text, without white space and comments.
struct NetTextBlock {
    NetTextBlock() = default;
    /// The parts may point into `compacted`.
    NetTextBlock(const NetTextBlock&) = delete;
    NetTextBlock& operator=(const NetTextBlock&) = delete;

    /// A complete block was found.
    bool loaded = false;
    std::string_view tag;
    /// Blocks nested in it keep their brackets. It is followed by the block's closing bracket, or by a zero.
    std::string_view value;
    /// Holds the tag and then the value where white space or comments had to be cut out of them; otherwise
    /// both point into the text that was read.
    std::string compacted;
};

namespace libp::internal {

/// Fills `block` from the first block of the text and returns the position after it; if the text ends first,
/// the position after its terminator. Throws `error` for content outside a block and for a nested comment.
const char* load_block(NetTextBlock& block, const char* text);

/// Throws the error for content that stands where only a block may.
[[noreturn]] void refuse_stray_content();

} // namespace libp::internal

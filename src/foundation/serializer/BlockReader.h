#pragma once

#include "foundation/serializer/SerializeableTypeBank.h"

#include <array>
#include <string>
#include <string_view>

namespace libp::internal {

/// Reads a value, however deeply nested, in one pass over its text.
class BlockReader {
public:
    /// By byte, whether a run of text ends there.
    using Stops = std::array<bool, 256>;

    /// Blocks nested deeper than this are refused, so that a peer cannot overflow the stack.
    static constexpr int MaxDepth = 128;
    /// Over all the binary values of one text. Each may unpack to 255 times its size, and so may the message
    /// around them: without a sum, a few datagrams could claim a gigabyte.
    static constexpr long long MaxBinaryBytes = 32 << 20;

    /// `valuePart` is as `load_block` leaves it: free of white space and comments, its brackets in balance,
    /// and followed by a closing bracket or a zero. The reader stops there. `maxBinaryBytes` may lower
    /// `MaxBinaryBytes` for this text.
    BlockReader(const SerializeableTypeBank& types, const char* valuePart,
                long long maxBinaryBytes = MaxBinaryBytes);

    /// Reads the rest of the current block as a value of the given kind.
    Dynamic readValue(SerializeableTypeInfoReference kind);

    /// What the binary values read so far claim to unpack to.
    long long binaryBytesRead() const { return binaryBytes; }

private:
    Dynamic readBlock();
    Dynamic readList();
    template <typename Key>
    Dynamic readMap();
    template <typename Key>
    Key readKey();

    bool atBlock() const;
    std::string_view openBlock();
    std::string_view readUpTo(const Stops& stops);
    const char* valueInPlace();
    const char* terminatedValue();
    void closeBlock();
    void chargeBinary(const char* text);

    const SerializeableTypeBank& bank;
    const char* next;
    /// The brackets that are open within the current block.
    int openBrackets = 0;
    int depth = 0;
    long long binaryBytes = 0;
    long long binaryLimit;
    std::string scratch;
};

} // namespace libp::internal

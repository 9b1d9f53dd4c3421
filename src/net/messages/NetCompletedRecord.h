#pragma once

#include <cstdint>
#include <set>

/// Which of a peer's messages are done with, in constant space: everything up to a watermark, and at most
/// three indexes above it. A message that is overtaken by more than that counts as done.
class NetCompletedRecord {
public:
    bool contains(std::uint32_t index) const { return index <= *indexes.begin() || indexes.contains(index); }

    void add(std::uint32_t index)
    {
        // An index below the watermark would become the watermark, and reopen what lies between.
        if (contains(index))
            return;
        indexes.insert(index);
        while (indexes.size() > MaxIndexes || indexes.contains(*indexes.begin() + 1))
            indexes.erase(indexes.begin());
    }

private:
    static constexpr std::size_t MaxIndexes = 4;

    /// The smallest is the watermark.
    std::set<std::uint32_t> indexes{0};
};

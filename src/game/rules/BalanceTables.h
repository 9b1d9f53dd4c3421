#pragma once

#include "foundation/error.h"

#include <array>

/// The vocabulary in which the sources of `AppConst` state their tables.
namespace balance {

inline void requireRange(int value, int first, int last, const char* failure)
{
    if (value < first || value > last)
        throw libp::error(failure);
}

/// The entry for `index` of a table whose first entry stands for `first`.
template <typename Entry, std::size_t Size>
Entry lookUp(const std::array<Entry, Size>& table, int index, const char* failure, int first = 0)
{
    requireRange(index, first, first + static_cast<int>(Size) - 1, failure);
    return table[static_cast<std::size_t>(index - first)];
}

} // namespace balance

#pragma once

#include "foundation/geometry/Point.h"

#include <unordered_map>
#include <utility>
#include <vector>

/// At most one record per cell, walked in the order of insertion. That order numbers a board's characters
/// and items, so replays depend on it.
template <typename Record>
class CellMap {
public:
    using Entry = std::pair<libp::Point<int>, Record>;

    /// Does nothing if the cell has a record already.
    void insert(libp::Point<int> cell, const Record& record)
    {
        if (positions.try_emplace(cell, entries.size()).second)
            entries.emplace_back(cell, record);
    }

    void clear()
    {
        entries.clear();
        positions.clear();
    }

    bool contains(libp::Point<int> cell) const { return positions.contains(cell); }
    const Record& at(libp::Point<int> cell) const { return entries[positions.at(cell)].second; }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<libp::Point<int>, std::size_t> positions;
};

#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/values/DynamicList.h"
#include "game/replay/ReplayEventList.h"

#include <deque>

/// All that is needed to watch an invasion again: the defender's maze and monsters, and every attempt on
/// them.
class ReplayData {
public:
    /// The replay text is a list: the roster, the upgrade and the map, then one item an attempt.
    static constexpr int FirstAttempt = 3;

    libp::DynamicList monster_info;
    libp::shared_buf map; ///< Map text, not necessarily ending with a zero.
    libp::DynamicList monster_upgrade;
    std::deque<ReplayEventList> attempts;

    ReplayData() = default;
    ReplayData(ReplayData&& other) noexcept { move(other); }
    ReplayData& operator=(ReplayData other) noexcept;

    /// Leaves the other empty.
    void move(ReplayData& other) noexcept;

    /// Deep, except that both share the bytes of the map.
    void copy(const ReplayData& other);
    void clear();

    /// Appends the replay text and returns its length.
    int serialize(libp::shared_buf& out) const;

    /// The text may come from anyone. A damaged one throws, not always a `libp::error`, and the replay is
    /// left cleared or half read.
    void deserialize(const char* text);
    /// The same, from the text once it is read.
    void deserialize(const libp::Dynamic& value);

    /// The `ReplayEventFlag` of the attempt's outfit or starting item; 0 if it had none.
    int findPermanentItem(int cursor) const;
    int findConsumeableItem(int cursor) const;

private:
    int findOpeningFlag(int cursor, ReplayEventType type, const char* failure) const;
};

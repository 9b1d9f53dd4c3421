#pragma once

#include "game/replay/ReplayData.h"
#include "records/MonsterInfoBaseRef.h"
#include "records/MonsterUpgradeBaseRef.h"

/// The replay that is being recorded or watched. It outlives the scenes, each of which plays one attempt.
class ReplayContext {
public:
    void clear();

    /// Starts the recording of an invasion of a maze with these monsters.
    void begin(MonsterInfoBaseRef<true> roster, MonsterUpgradeBaseRef<true> upgrade);

    /// Takes the replay over and goes to its first attempt.
    void set(ReplayData&& replay);

    void monster_info(const libp::DynamicList& list) { data.monster_info = list; }
    void monster_upgrade(const libp::DynamicList& list) { data.monster_upgrade = list; }
    MonsterInfoBaseRef<false> monster_info() { return MonsterInfoBaseRef<false>(data.monster_info); }
    MonsterUpgradeBaseRef<false> monster_upgrade()
    {
        return MonsterUpgradeBaseRef<false>(data.monster_upgrade);
    }
    libp::shared_buf& map() { return data.map; }

    void push(ReplayEventList&& attempt);
    void push_dead_pos(libp::Point<float> position);

    /// Strings such as "3.50#2.00". They are uploaded beside the replay text, and are no part of it.
    const libp::DynamicList& dead_pos() const { return deadPositions; }

    /// Both give the number of attempts.
    int count() const { return static_cast<int>(data.attempts.size()); }
    int getSize() const { return count(); }

    int serialize(libp::shared_buf& out) const { return data.serialize(out); }
    void deserialize(const char* text);

    /// Throws `std::out_of_range` for a replay without attempts.
    ReplayEventList& current() { return data.attempts.at(cursor); }

    /// False, and stays there, on the last attempt.
    bool move_next();
    int get_cursor() const { return cursor; }
    int findPermanentItem() const { return data.findPermanentItem(cursor); }

private:
    ReplayData data;
    libp::DynamicList deadPositions;
    int cursor = 0;
};

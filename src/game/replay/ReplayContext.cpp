/*
 * Keeps one replay with the index of its current attempt, which returns to 0 when another replay
 * is set or read.
 */
#include "game/replay/ReplayContext.h"

void ReplayContext::clear()
{
    set(ReplayData());
    deadPositions.clear();
}

void ReplayContext::begin(MonsterInfoBaseRef<true> roster, MonsterUpgradeBaseRef<true> upgrade)
{
    clear();
    monster_info(roster.get_rawdata());
    monster_upgrade(upgrade.get_rawdata());
}

void ReplayContext::set(ReplayData&& replay)
{
    data.move(replay);
    cursor = 0;
}

void ReplayContext::push(ReplayEventList&& attempt)
{
    data.attempts.push_back(std::move(attempt));
}

void ReplayContext::push_dead_pos(libp::Point<float> position)
{
    libp::shared_buf text;
    position.serialize(text);
    deadPositions.push_back(text.make_str());
}

void ReplayContext::deserialize(const char* text)
{
    data.deserialize(text);
    cursor = 0;
}

// Compares the next index, so the cursor stays on an attempt: with three attempts it reaches 2 and
// then gets false.
bool ReplayContext::move_next()
{
    if (cursor + 1 >= count())
        return false;
    ++cursor;
    return true;
}

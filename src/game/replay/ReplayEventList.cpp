/*
 * Converts an attempt to a list with one line per event, in order, and back.
 */
#include "game/replay/ReplayEventList.h"

#include "foundation/values/DynamicList.h"

libp::Dynamic ReplayEventList::serialize() const
{
    libp::DynamicList lines;
    for (const ReplayEvent& event : events)
        lines.push_back(event.serialize());
    return libp::Dynamic(std::move(lines));
}

void ReplayEventList::deserialize(const libp::Dynamic& list)
{
    events.clear();
    for (const libp::Dynamic& line : list.cast<libp::DynamicList>()) {
        // A new event each time, so that no field carries over from the line before.
        ReplayEvent event;
        event.deserialize(line);
        events.push_back(event);
    }
}

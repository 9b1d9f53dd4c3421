#pragma once

#include "game/replay/ReplayEvent.h"

#include <deque>

/// One attempt: recorded at the back, played from the front.
class ReplayEventList {
public:
    std::deque<ReplayEvent> events;

    /// A list of the events' lines.
    libp::Dynamic serialize() const;
    void deserialize(const libp::Dynamic& list);
};

#pragma once

#include "foundation/geometry/Point.h"
#include "game/board/BuffType.h"
#include "game/board/SegmentId.h"
#include "game/map/CharacterInfo.h"
#include "game/replay/TriggerInfo.h"

#include <initializer_list>
#include <vector>

/// The player or a monster on a board.
struct CharacterObject {
    struct Buff {
        BuffType type;
        float secondsLeft;
    };

    std::vector<Buff> buffs; ///< Oldest first.
    int index = -1;          ///< Its place among the board's characters; `info.index` is its roster index.
    CharacterInfo info;
    int bridge = NoBridge;
    SegmentId segment = NoSegment;
    libp::Point<float> position;
    libp::Point<float> heading;
    float speed = 0; ///< Cells a second, before buffs.
    std::vector<TriggerInfo> triggers;

    bool hasBuff(BuffType type) const;
    bool hasAnyBuff(std::initializer_list<BuffType> types) const;

    /// Replaces the time of a buff that is already on. Tells nobody; `PlayBoard::addBuff` does.
    void setBuff(BuffType type, int ms);
    void removeBuff(BuffType type);

    /// Counts the buffs down by `dt` seconds and returns those that ran out.
    std::vector<BuffType> updateBuffs(float dt);

    libp::Point<float> getVelocity() const;
};

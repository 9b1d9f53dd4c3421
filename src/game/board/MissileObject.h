#pragma once

#include "foundation/geometry/Point.h"
#include "game/board/SegmentId.h"

#include <atomic>

enum class MissileType : int {
    Straight = 0, ///< Ignores the paths.
    Path = 1,     ///< Follows them, as a character does.
    Still = 2,
};

/// A missile in flight.
struct MissileObject {
    /// The next id. All boards of the process share it.
    static std::atomic<int>& counter()
    {
        static std::atomic<int> next = 0;
        return next;
    }

    int id = counter()++;
    int shooter = -1;   ///< A character's index.
    float life = 0;     ///< Seconds left.
    float lifetime = 0; ///< Seconds it began with.
    float speed = 0;
    MissileType type = MissileType::Still;
    libp::Point<float> position;
    libp::Point<float> heading;
    SegmentId segment = NoSegment;

    libp::Point<float> getVelocity() const { return heading * speed; }
};

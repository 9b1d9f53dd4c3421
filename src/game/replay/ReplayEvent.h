#pragma once

#include "foundation/geometry/Point.h"
#include "game/replay/TriggerInfo.h"

namespace libp {
class Dynamic;
}

enum class ReplayEventType : int {
    RotateBridge = 100,
    ReversePlayer = 101,
    AttemptEnd = 102,
    ConsumeableItem = 110, ///< The starting item, as the flag.
    PermanentItem = 111,   ///< The outfit, as the flag.
    GemTaken = 120,
    ItemTaken = 121,
    Collision = 130, ///< The monster concerned, and the outcome as the flag.
    Trigger = 200,
    Snapshot = 300,
};

enum class ReplayEventFlag : int {
    None = 0,

    Dead = 100,
    Banished = 101,
    ShieldUsed = 102,
    RevivalUsed = 103,

    Blade = 200,
    Cannon = 201,
    Cloak = 202,
    Shield = 203,

    Outfit = 300, ///< Plus the outfit's number.
};

constexpr ReplayEventFlag outfitFlag(int outfit)
{
    return static_cast<ReplayEventFlag>(static_cast<int>(ReplayEventFlag::Outfit) + outfit);
}

/// Something that happened in an attempt. Its type says which of the fields matter.
struct ReplayEvent {
    using Point = libp::Point<float>;

    static constexpr int NoIndex = -1;

    long long time = 0;  ///< Board time.
    int index = NoIndex; ///< Of a character or, for `ItemTaken`, of an item.
    ReplayEventFlag flag = ReplayEventFlag::None;
    ReplayEventType type{};
    Point position;
    Point heading;
    Point origin; ///< The midpoint of the character's segment.
    TriggerInfo trigger;

    ReplayEvent() = default;
    ReplayEvent(long long time, ReplayEventType type);
    ReplayEvent(long long time, int index, ReplayEventType type);
    ReplayEvent(long long time, int index, ReplayEventFlag flag, ReplayEventType type);
    ReplayEvent(long long time, int index, Point point, ReplayEventType type);
    ReplayEvent(long long time, int index, Point position, Point heading, Point origin);
    ReplayEvent(long long time, int index, const TriggerInfo& info);

    /// A string such as "130#5230#1#100#". Coordinates are rounded to two decimals.
    libp::Dynamic serialize() const;

    /// Throws `libp::error` for a line that is cut short.
    void deserialize(const libp::Dynamic& line);
};

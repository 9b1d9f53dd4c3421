#pragma once

#include "foundation/geometry/Point.h"
#include "game/map/ItemInfo.h"

/// An item lying on a board.
struct ItemObject {
    static constexpr float Unlimited = -1;

    int index = -1;
    bool active = false; ///< Neither taken nor expired.
    ItemType type{};
    libp::Point<float> position;
    float remaining = Unlimited; ///< Seconds.
    float duration = Unlimited;
};

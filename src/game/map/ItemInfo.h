#pragma once

enum class ItemType : int {
    Star = 1,
    Invisible = 17,
    Invincible = 18,
    Shield = 19,
    Cannon = 20,
};

/// An item as a map gives it.
struct ItemInfo {
    constexpr ItemInfo() = default;
    constexpr ItemInfo(ItemType type, int dur) : type(type), dur(dur) {}

    ItemType type = ItemType::Star;
    /// Seconds for which the item stays on the board; 0 or less for ever.
    int dur = 0;
};

#pragma once

#include "game/board/BuffType.h"
#include "game/replay/ReplayEvent.h"

#include <array>

/// The buff that a starting item gives, and how a replay names that item.
struct StartingItemCode {
    BuffType buff;
    ReplayEventFlag flag;
};

inline constexpr std::array StartingItemCodes{
    StartingItemCode{BuffType::Blade, ReplayEventFlag::Blade},
    StartingItemCode{BuffType::Cannon, ReplayEventFlag::Cannon},
    StartingItemCode{BuffType::Cloak, ReplayEventFlag::Cloak},
    StartingItemCode{BuffType::Shield, ReplayEventFlag::Shield},
};

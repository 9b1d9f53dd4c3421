#pragma once

#include "scenes/play/PlayIds.h"

/// The player's two inputs.
enum class Steering { Reverse, Rotate };

/// The `PlayId` of the area that is touched for it.
constexpr int zoneOf(Steering steering)
{
    return steering == Steering::Reverse ? PlayId::ReverseZone : PlayId::RotateZone;
}

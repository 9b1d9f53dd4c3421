#pragma once

#include "foundation/geometry/QuadDirection.h"
#include "game/tiles/PathSpriteInfo.h"

/// A tile of a path or a route, with neither side bent.
inline PathSpriteInfo pathTile(PathForm form, libp::Point<float> point, libp::QuadDirection direction)
{
    return {.attributes = {static_cast<std::int8_t>(direction)}, .form = form, .point = point};
}

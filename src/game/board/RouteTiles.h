#pragma once

#include "game/board/PathGraph.h"
#include "game/tiles/PathSpriteInfo.h"

#include <vector>

/// The tiles that show a route: those on its vertices from `ahead` onwards, then those on its pieces from the
/// last back to the first. `ahead` and `behind` are the ends of the player's piece, the one it is heading for
/// first. A route without pieces is shown by the end tile at `ahead` alone.
std::vector<PathSpriteInfo> makeRouteTiles(const PathGraph& graph, const std::vector<SegmentId>& route,
                                           libp::Point<float> ahead, libp::Point<float> behind);

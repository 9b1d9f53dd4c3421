#pragma once

#include "game/board/PathGraph.h"
#include "game/tiles/PathSpriteInfo.h"

#include <vector>

/// The tiles that show a route: those on its vertices from `ahead` onwards, then those on its pieces from the
/// last back to the first. `ahead` is the end of the first piece through which the route goes on.
std::vector<PathSpriteInfo> makeRouteTiles(const PathGraph& graph, const std::vector<SegmentId>& route,
                                           libp::Point<float> ahead);

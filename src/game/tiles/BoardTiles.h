#pragma once

#include "game/tiles/BrelSpriteInfo.h"
#include "game/tiles/PathSpriteInfo.h"

#include <vector>

/// The mosaic that shows a maze. It is drawn in list order, the path first.
struct BoardTiles {
    /// Tiles the path pieces with these midpoints. Bridge arms are not among them: a path ends at a bridge.
    /// A vertex where three or four pieces meet gets no tile.
    static BoardTiles lay(const std::vector<libp::Point<float>>& pieces);

    /// Moves every half tile onto the middle of its piece, in place of the linear tile there.
    static void indent(std::vector<PathSpriteInfo>& path);

    std::vector<PathSpriteInfo> path;
    std::vector<BrelSpriteInfo> brel;
};

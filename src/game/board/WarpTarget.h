#pragma once

#include "foundation/geometry/Point.h"
#include "game/board/SegmentId.h"

/// Where a mover comes out after running off a loose end: a piece, and the end at which it enters.
struct WarpTarget {
    SegmentId segment = NoSegment;
    libp::Point<float> point;
};

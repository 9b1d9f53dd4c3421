#pragma once

/// Names a path piece or a bridge arm by its place in the `PathGraph`, so it holds for every copy of a board.
using SegmentId = int;

constexpr SegmentId NoSegment = -1;
constexpr int NoBridge = -1;

#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Segment.h"
#include "game/board/SegmentId.h"

#include <array>
#include <optional>

struct CharacterObject;

/// A cell whose path runs along two opposite sides, and along the other two after a quarter turn.
/// The four sides are its arms, numbered as `libp::QuadDirection`: right, top, left, bottom.
struct BridgeObject {
    static constexpr int ArmCount = 4;

    int index = NoBridge;
    bool horizontal = false; ///< The top and bottom arms carry the path.
    std::array<libp::Point<float>, 4> corners;
    libp::Point<float> centre;
    SegmentId firstArm = NoSegment; ///< The other arms have the ids that follow.
    std::optional<float> frozenFor; ///< Seconds until it can be turned again.

    /// From the pieces on two opposite sides of the cell.
    BridgeObject(const libp::Segment& a, const libp::Segment& b);

    /// Counts on round the cell for a number above 3.
    SegmentId arm(int number) const { return firstArm + number % ArmCount; }
    SegmentId right() const { return arm(0); }
    SegmentId top() const { return arm(1); }
    SegmentId left() const { return arm(2); }
    SegmentId bottom() const { return arm(3); }

    int armNumber(SegmentId ownArm) const { return ownArm - firstArm; }
    libp::Segment armShape(int number) const;
    bool isActive(SegmentId ownArm) const { return (ownArm == top() || ownArm == bottom()) == horizontal; }

    /// Whether the segment lies on a side of the cell, be it an arm or a plain piece.
    bool containsPath(const libp::Segment* segment) const;

    /// The corner nearest to the character, counter-clockwise from the upper right one.
    int getEntryDirection(const CharacterObject& character) const;
};

/*
 * Derives a bridge cell's geometry from its centre and fixed half-cell offsets: the shape of its
 * arms, whether a segment lies on one of its sides, and which corner a character is nearest.
 */
#include "game/board/BridgeObject.h"

#include "game/board/CharacterObject.h"

namespace {

using Point = libp::Point<float>;

const Point UpperRight(0.5f, 0.5f);
const Point UpperLeft(-0.5f, 0.5f);
const Point LowerLeft(-0.5f, -0.5f);
const Point LowerRight(0.5f, -0.5f);

} // namespace

// The centre is the mean of the four end points, so either piece may come first; `a` alone decides
// the direction.
BridgeObject::BridgeObject(const libp::Segment& a, const libp::Segment& b)
    : horizontal(!a.line.infinite()), corners{a.getVertices().first, a.getVertices().second,
                                              b.getVertices().first, b.getVertices().second},
      centre((corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f)
{
}

libp::Segment BridgeObject::armShape(int number) const
{
    // Built upwards or to the right, like the pieces, so that both have the same key on the same side.
    const std::array from{LowerRight, UpperLeft, LowerLeft, LowerLeft};
    const std::array to{UpperRight, UpperRight, UpperLeft, LowerRight};
    return {centre + from.at(number), centre + to.at(number)};
}

bool BridgeObject::containsPath(const libp::Segment* segment) const
{
    if (!segment)
        return false;
    for (int number = 0; number < ArmCount; ++number) {
        // Compared by hash and not by id, so that a plain piece on the same side matches too.
        if (armShape(number).hash() == segment->hash())
            return true;
    }
    return false;
}

int BridgeObject::getEntryDirection(const CharacterObject& character) const
{
    const std::array offsets{UpperRight, UpperLeft, LowerLeft, LowerRight};
    const auto distanceTo = [&](int corner) { return character.position.dist(centre + offsets[corner]); };

    int nearest = 0;
    for (int corner = 1; corner < std::ssize(offsets); ++corner) {
        // On a tie the later corner wins: a character at centre + (0.5, 0) is as near to corner 0
        // as to corner 3, and gets 3.
        if (distanceTo(corner) <= distanceTo(nearest))
            nearest = corner;
    }
    return nearest;
}

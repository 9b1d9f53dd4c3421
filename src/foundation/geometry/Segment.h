#pragma once

#include "foundation/geometry/Line.h"

#include <deque>
#include <utility>

namespace libp {

template <typename T>
class StandardContainerRef;

/// A stretch of a line, without its two end points: segments that only touch do not cross.
struct Segment {
    Line line;
    /// x of the midpoint, or its y when the line is vertical.
    float middle = 0;
    float length = 0;

    Segment() = default;
    Segment(Point<float> a, Point<float> b);
    Segment(Line line, Point<float> centre, float length);

    /// The midpoint.
    Point<float> origin() const { return pointAt(middle); }

    /// Equal for the same path piece. A vertical segment's key depends on the order of its ends.
    std::uint64_t hash() const;

    /// Whether `p` is nearer to the midpoint than the ends are; it need not lie on the line.
    bool isInnerPoint(Point<float> p) const;
    bool containsPoint(float x, float y) const;

    /// The ends: first the one with the larger x, or the larger y when vertical.
    std::pair<Point<float>, Point<float>> getVertices() const;

    /// Without a crossing, `ok` is cleared and the result is (0, 0).
    Point<float> getIntersectsPoint(const Line& other, bool* ok) const;
    Point<float> getIntersectsPoint(const Segment& other, bool* ok) const;

    /// A copy shifted by `offset`.
    Segment move(Point<float> offset) const;

    /// How many of `segments` this one crosses.
    int rayCastCount(StandardContainerRef<Segment> segments) const;

    /// The segments crossed on the way from `from` to `to`, each with its crossing, nearest first.
    static std::deque<std::pair<Segment, Point<float>>> rayCast(Point<float> from, Point<float> to,
                                                                StandardContainerRef<Segment> segments);

    /// The edges of a closed polygon; the last point must repeat the first.
    static std::deque<Segment> getPolygonFromPoints(StandardContainerRef<Point<float>> points);

private:
    /// The point of the line at a position measured like `middle`.
    Point<float> pointAt(float position) const
    {
        return line.infinite() ? Point(line.intercept, position) : Point(position, line.compute(position));
    }
};

} // namespace libp

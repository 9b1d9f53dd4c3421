#include "foundation/geometry/Segment.h"

#include "foundation/containers/StandardContainerRef.h"
#include "foundation/error.h"
#include "foundation/numbers/rounding.h"

#include <algorithm>

namespace libp {
namespace {

std::uint64_t keyPart(float value)
{
    return static_cast<std::uint16_t>(fconv_i2(value * 100));
}

} // namespace

Segment::Segment(Point<float> a, Point<float> b) : Segment(Line(a, b), (a + b) * 0.5f, a.dist(b)) {}

Segment::Segment(Line line, Point<float> centre, float length)
    : line(line), middle(line.infinite() ? centre.y : centre.x), length(length)
{
}

std::uint64_t Segment::hash() const
{
    const Point<float> centre = origin();
    return keyPart(centre.x) | keyPart(centre.y) << 16 | keyPart(line.slope) << 32 |
           keyPart(line.intercept) << 48;
}

bool Segment::isInnerPoint(Point<float> p) const
{
    return origin().dist(p) < length * 0.5f;
}

bool Segment::containsPoint(float x, float y) const
{
    return isInnerPoint({x, y}) && line.contains(x, y);
}

std::pair<Point<float>, Point<float>> Segment::getVertices() const
{
    const float half = (line.infinite() ? length : std::cos(std::atan(line.slope)) * length) * 0.5f;
    return {pointAt(middle + half), pointAt(middle - half)};
}

Point<float> Segment::getIntersectsPoint(const Line& other, bool* ok) const
{
    if (!ok)
        throw error("Segment::getIntersectsPoint() result pointer is null!");
    const Point<float> crossing = line.getIntersectsPoint(other, ok);
    *ok = *ok && isInnerPoint(crossing);
    return *ok ? crossing : Point<float>();
}

Point<float> Segment::getIntersectsPoint(const Segment& other, bool* ok) const
{
    const Point<float> crossing = getIntersectsPoint(other.line, ok);
    *ok = *ok && other.isInnerPoint(crossing);
    return *ok ? crossing : Point<float>();
}

Segment Segment::move(Point<float> offset) const
{
    return {line.move(offset), origin() + offset, length};
}

int Segment::rayCastCount(StandardContainerRef<Segment> segments) const
{
    int count = 0;
    for (const Segment& segment : segments) {
        bool crossed = false;
        getIntersectsPoint(segment, &crossed);
        count += crossed;
    }
    return count;
}

std::deque<std::pair<Segment, Point<float>>> Segment::rayCast(Point<float> from, Point<float> to,
                                                              StandardContainerRef<Segment> segments)
{
    const Segment ray(from, to);
    std::deque<std::pair<Segment, Point<float>>> hits;
    for (const Segment& segment : segments) {
        bool crossed = false;
        const Point<float> crossing = ray.getIntersectsPoint(segment, &crossed);
        if (crossed)
            hits.emplace_back(segment, crossing);
    }
    std::sort(hits.begin(), hits.end(),
              [from](const auto& a, const auto& b) { return a.second.dist(from) < b.second.dist(from); });
    return hits;
}

std::deque<Segment> Segment::getPolygonFromPoints(StandardContainerRef<Point<float>> points)
{
    if (points.empty())
        throw error("Segment::getPolygonFromPoints() list is empty!");

    auto cursor = points.begin();
    const Point<float> first = *cursor;
    Point<float> last = first;
    std::deque<Segment> edges;
    for (++cursor; cursor != points.end(); ++cursor) {
        edges.emplace_back(last, *cursor);
        last = *cursor;
    }

    if (edges.size() < 3)
        throw error("Segment::getPolygonFromPoints() count of points should be greater than 3. "
                    "(minimal requirement to make triangle)");
    if (last != first)
        throw error("Segment::getPolygonFromPoints() first point and last point should be identical.");
    return edges;
}

} // namespace libp

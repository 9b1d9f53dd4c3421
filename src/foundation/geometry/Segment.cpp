#include "foundation/geometry/Segment.h"

#include "foundation/error.h"

#include <algorithm>

namespace libp {
namespace {

std::uint64_t keyPart(float value)
{
    return static_cast<std::uint16_t>(std::clamp(std::llround(value * 100), -32768LL, 32767LL));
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

} // namespace libp

#include "foundation/geometry/Line.h"

#include "foundation/error.h"

namespace libp {
namespace {

bool isNearZero(float value)
{
    return libp::abs(value) < Line::Tolerance;
}

float slopeBetween(Point<float> a, Point<float> b)
{
    if (isNearZero(b.x - a.x))
        return b.y > a.y ? Line::VerticalSlope : -Line::VerticalSlope;
    return (b.y - a.y) / (b.x - a.x);
}

} // namespace

Line::Line(float slope, Point<float> p) : slope(slope)
{
    intercept = infinite() ? p.x : p.y - slope * p.x;
}

Line::Line(Point<float> a, Point<float> b) : Line(slopeBetween(a, b), a) {}

float Line::get(float x) const
{
    if (infinite())
        throw error("Line::get() slope is infinity!");
    return compute(x);
}

float Line::get(float x, bool* ok) const
{
    if (!ok)
        throw error("Line::get() result pointer is null!");
    *ok = !infinite();
    return *ok ? compute(x) : 0;
}

bool Line::parallel(const Line& other) const
{
    return infinite() ? other.infinite() : isNearZero(other.slope - slope);
}

bool Line::contains(float x, float y) const
{
    return isNearZero(infinite() ? x - intercept : compute(x) - y);
}

Point<float> Line::getIntersectsPoint(const Line& other) const
{
    if (parallel(other))
        throw error("Line::getIntersectsPoint() slope is identical!");
    if (infinite())
        return {intercept, other.compute(intercept)};
    const float x =
        other.infinite() ? other.intercept : (other.intercept - intercept) / (slope - other.slope);
    return {x, compute(x)};
}

Point<float> Line::getIntersectsPoint(const Line& other, bool* ok) const
{
    if (!ok)
        throw error("Line::getIntersectsPoint() result pointer is null!");
    *ok = !parallel(other);
    return *ok ? getIntersectsPoint(other) : Point<float>();
}

float Line::getVerticalDist(Point<float> p) const
{
    if (infinite())
        return libp::abs(p.x - intercept);
    const Line perpendicular(isNearZero(slope) ? VerticalSlope : -1 / slope, p);
    return p.dist(getIntersectsPoint(perpendicular));
}

Line Line::move(Point<float> offset) const
{
    if (infinite())
        return {slope, intercept + offset.x};
    return {slope, intercept + (isNearZero(slope) ? offset.y : offset.y - slope * offset.x)};
}

} // namespace libp

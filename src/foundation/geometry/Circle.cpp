#include "foundation/geometry/Circle.h"

namespace libp {
namespace {

/// A discriminant this near zero is a tangent: one crossing.
bool touches(double discriminant)
{
    constexpr double TangentTolerance = 1e-8;
    return libp::abs(discriminant) < TangentTolerance;
}

} // namespace

std::vector<float> Circle::get(float x) const
{
    const double dx = x - centre.x;
    const double discriminant = radius * radius - dx * dx;
    if (touches(discriminant))
        return {centre.y};
    if (discriminant < 0)
        return {};
    const auto root = static_cast<float>(std::sqrt(discriminant));
    return {centre.y + root, centre.y - root};
}

std::vector<Point<float>> Circle::getIntersectsPoint(const Line& line) const
{
    std::vector<Point<float>> crossings;
    if (line.infinite()) {
        for (const float y : get(line.intercept))
            crossings.emplace_back(line.intercept, y);
        return crossings;
    }

    // The crossings solve a x² + 2 b x + c = 0.
    const double slope = line.slope;
    const double height = static_cast<double>(line.intercept) - centre.y;
    const double a = slope * slope + 1;
    const double b = slope * height - centre.x;
    const double c = height * height + centre.x * centre.x - radius * radius;
    const double discriminant = b * b - a * c;
    std::vector<float> xs;
    if (touches(discriminant)) {
        xs.push_back(static_cast<float>(-b / a));
    } else if (discriminant >= 0) {
        const auto root = static_cast<float>(std::sqrt(discriminant));
        xs = {static_cast<float>((root - b) / a), static_cast<float>((-b - root) / a)};
    }
    for (const float x : xs)
        crossings.emplace_back(x, line.get(x));
    return crossings;
}

} // namespace libp

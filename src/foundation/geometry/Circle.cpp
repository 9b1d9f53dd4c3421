#include "foundation/geometry/Circle.h"

namespace libp {
namespace {

/// The square roots of a discriminant, the positive one first.
std::vector<float> roots(double discriminant)
{
    constexpr double TangentTolerance = 1e-8;
    if (libp::abs(discriminant) < TangentTolerance)
        return {0};
    if (discriminant < 0)
        return {};
    const auto root = static_cast<float>(std::sqrt(discriminant));
    return {root, -root};
}

} // namespace

std::vector<float> Circle::get(float x) const
{
    const double dx = x - centre.x;
    std::vector<float> values = roots(radius * radius - dx * dx);
    for (float& value : values)
        value += centre.y;
    return values;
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
    for (const float root : roots(b * b - a * c)) {
        const auto x = static_cast<float>((root - b) / a);
        crossings.emplace_back(x, line.get(x));
    }
    return crossings;
}

} // namespace libp

#pragma once

#include "foundation/geometry/Point.h"

namespace libp {

/// The line y = slope * x + intercept. A vertical line has the slope ±VerticalSlope as a marker, and its x
/// position in `intercept`.
struct Line {
    static constexpr float VerticalSlope = 10000;
    /// Coordinates and slopes closer than this count as the same.
    static constexpr double Tolerance = 0.0001;

    float slope = 0;
    float intercept = 0;

    constexpr Line() = default;
    constexpr Line(float slope, float intercept) : slope(slope), intercept(intercept) {}
    Line(float slope, Point<float> p);

    /// A vertical line's marker is positive when `b` lies above `a`.
    Line(Point<float> a, Point<float> b);

    /// Whether the line is vertical.
    constexpr bool infinite() const { return libp::abs(slope) > 9999.9998; }

    /// y at `x`, meaningless for a vertical line.
    constexpr float compute(float x) const { return slope * x + intercept; }

    /// y at `x`. For a vertical line the first throws, and the second clears `ok`.
    float get(float x) const;
    float get(float x, bool* ok) const;

    bool parallel(const Line& other) const;

    /// The tolerance is measured along y, not across the line.
    bool contains(float x, float y) const;

    /// For parallel lines the first throws, and the second clears `ok`.
    Point<float> getIntersectsPoint(const Line& other) const;
    Point<float> getIntersectsPoint(const Line& other, bool* ok) const;

    /// The distance to `p` along the perpendicular.
    float getVerticalDist(Point<float> p) const;

    /// A copy shifted by `offset`.
    Line move(Point<float> offset) const;
};

} // namespace libp

#pragma once

#include "builders/effects/Motion.h"
#include "foundation/geometry/random.h"
#include "foundation/text/make_str.h"

// Random choices that several effects make.
namespace chance {

/// A whole number from `least` to `most`, for a distance.
inline float wholeBetween(int least, int most)
{
    return static_cast<float>(least + libp::rand(most - least));
}

/// `pattern` with a number from `first` to `last` in place of its "%0".
inline std::string frame(const char* pattern, int first, int last)
{
    return libp::make_str(pattern, first + libp::rand(last - first));
}

/// Goes round a circle in uneven steps, so that things are scattered without clumping. Angles are in radians.
class Spokes {
public:
    /// Each step is added in double precision; only the angle is kept in single.
    Spokes(double leastStep, float mostExtra) : step(leastStep), extra(mostExtra) {}

    float next() { return angle = static_cast<float>(angle + (step + libp::randf(extra))); }

private:
    double step;
    float extra;
    float angle = 0;
};

} // namespace chance

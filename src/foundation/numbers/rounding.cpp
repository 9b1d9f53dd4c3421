/*
 * Rounds, clamps and compares floating-point numbers. The conversions share one template that is
 * told the target width; a float widens to double without loss, so one version serves both. The
 * multiples rest on std::remainder, which measures from the nearest multiple, not from the one
 * below.
 */
#include "foundation/numbers/rounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double FloatTolerance = 0.0001;
constexpr double DoubleTolerance = 1e-8;

template <typename Integer>
Integer saturate(double x)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(x))
        return 0;
    // Clamped before rounding, as llround has no defined result beyond long long.
    if (x <= static_cast<double>(Limits::min()))
        return Limits::min();
    // As a double, the largest long long becomes 2^63, which no longer fits, so equality must
    // clamp too.
    if (x >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(std::llround(x));
}

} // namespace

int fconv_i1(float x)
{
    return saturate<std::int8_t>(x);
}

int fconv_i2(float x)
{
    return saturate<std::int16_t>(x);
}

int fconv_i4(float x)
{
    return saturate<int>(x);
}

long long fconv_i8(float x)
{
    return saturate<long long>(x);
}

int lfconv_i1(double x)
{
    return saturate<std::int8_t>(x);
}

int lfconv_i2(double x)
{
    return saturate<std::int16_t>(x);
}

int lfconv_i4(double x)
{
    return saturate<int>(x);
}

long long lfconv_i8(double x)
{
    return saturate<long long>(x);
}

int fround(float x)
{
    return fconv_i4(x);
}

long long lfround(double x)
{
    return lfconv_i8(x);
}

float froundex(float x, float y)
{
    return x - std::remainder(x, y);
}

double lfroundex(double x, double y)
{
    return x - std::remainder(x, y);
}

bool fequals(float a, float b)
{
    return std::abs(a - b) < FloatTolerance;
}

bool lfequals(double a, double b)
{
    return std::abs(a - b) < DoubleTolerance;
}

bool fdevided(float x, float y)
{
    // The remainder may be negative, so 0.29999 passes as a multiple of 0.1. With y = 0 it is NaN
    // and the answer is false.
    return std::abs(std::remainder(x, y)) < FloatTolerance;
}

bool lfdevided(double x, double y)
{
    return std::abs(std::remainder(x, y)) < DoubleTolerance;
}

/*
 * Blends between two values along a straight line or a quadratic curve. The simple curves differ
 * only in the weight they hand to blend, which also holds the ends; the two-part curves run one
 * simple curve up to the midpoint and another from there.
 */
#include "foundation/geometry/intpol.h"

namespace libp {
namespace {

using Curve = float (*)(float, float, float);

float blend(float a, float b, float t, float weight)
{
    if (t < 0)
        return a;
    if (t > 1)
        return b;
    return a * (1 - weight) + b * weight;
}

float inHalves(float a, float b, float t, Curve first, Curve second)
{
    // Summed as double, so that two large floats cannot overflow before they are halved.
    const auto middle = static_cast<float>((static_cast<double>(a) + b) * 0.5);
    return t < 0.5f ? first(a, middle, t * 2) : second(middle, b, static_cast<float>((t - 0.5) * 2));
}

} // namespace

float intpol(float a, float b, float t)
{
    return blend(a, b, t, t);
}

float intpolu(float a, float b, float t)
{
    // At t = 0.5 the weight is already 0.75; intpold is at 0.25 there.
    return blend(a, b, t, 1 - (t - 1) * (t - 1));
}

float intpold(float a, float b, float t)
{
    return blend(a, b, t, t * t);
}

float intpolud(float a, float b, float t)
{
    return inHalves(a, b, t, intpolu, intpold);
}

float intpoldu(float a, float b, float t)
{
    return inHalves(a, b, t, intpold, intpolu);
}

float intpol(float a, float b, float t, intpol_type type)
{
    switch (type) {
    case intpol_u: return intpolu(a, b, t);
    case intpol_d: return intpold(a, b, t);
    case intpol_ud: return intpolud(a, b, t);
    case intpol_du: return intpoldu(a, b, t);
    default: return intpol(a, b, t);
    }
}

} // namespace libp

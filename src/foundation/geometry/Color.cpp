#include "foundation/geometry/Color.h"

#include "foundation/numbers/rounding.h"

namespace libp {
namespace {

/// One RGB channel, which swings between `low` and `high` around the hue circle.
float channelAt(float hue, float low, float high)
{
    if (hue < 0)
        hue += 1;
    if (hue > 1)
        hue -= 1;

    if (hue < 1.0f / 6)
        return low + (high - low) * 6 * hue;
    if (hue < 0.5f)
        return high;
    if (hue < 2.0f / 3)
        return low + (high - low) * (2.0f / 3 - hue) * 6;
    return low;
}

} // namespace

ColorRGB::ColorRGB(float r, float g, float b)
{
    red() = r;
    green() = g;
    blue() = b;
}

ColorHSL ColorRGB::toHSL() const
{
    const auto [low, high] = std::minmax({r, g, b});
    const float lightness = (high + low) * 0.5f;
    if (fequals(high, low))
        return {0, 0, lightness};

    const float spread = high - low;
    const float saturation = spread / (lightness <= 0.5f ? high + low : 2 - high - low);
    float sextant = (r - g) / spread + 4;
    if (fequals(high, r))
        sextant = (g - b) / spread + (g < b ? 6.0f : 0.0f);
    else if (fequals(high, g))
        sextant = (b - r) / spread + 2;
    return {sextant / 6, saturation, lightness};
}

ColorHSL::ColorHSL(float h, float s, float l)
{
    hue() = h;
    saturation() = s;
    lightness() = l;
}

ColorRGB ColorHSL::toRGB() const
{
    if (fequals(s, 0))
        return {l, l, l};
    const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    return {channelAt(h + 1.0f / 3, low, high), channelAt(h, low, high), channelAt(h - 1.0f / 3, low, high)};
}

} // namespace libp

#pragma once

#include <algorithm>
#include <type_traits>

namespace libp {

/// Refers to a colour's channel and clamps what is written to it into [0, 1]. Must not outlive the colour.
template <bool ReadOnly>
class ColorValueBaseRef {
public:
    using Channel = std::conditional_t<ReadOnly, const float, float>;

    explicit ColorValueBaseRef(Channel& channel) : channel(&channel) {}
    ColorValueBaseRef(const ColorValueBaseRef&) = default;

    operator const float&() const { return *channel; }

    ColorValueBaseRef& operator=(float value)
    {
        *channel = value;
        refine();
        return *this;
    }

    /// Copies the value, as assigning to a reference does; to itself, it only clamps.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies a float, never the pointer
    ColorValueBaseRef& operator=(const ColorValueBaseRef& other) { return *this = *other.channel; }

    void refine() { *channel = std::clamp(*channel, 0.0f, 1.0f); }

private:
    Channel* channel;
};

class ColorHSL;

class ColorRGB {
public:
    ColorRGB(float r, float g, float b);

    ColorValueBaseRef<false> red() { return ColorValueBaseRef<false>(r); }
    ColorValueBaseRef<false> green() { return ColorValueBaseRef<false>(g); }
    ColorValueBaseRef<false> blue() { return ColorValueBaseRef<false>(b); }

    ColorHSL toHSL() const;

private:
    float r = 0;
    float g = 0;
    float b = 0;
};

class ColorHSL {
public:
    /// The hue is a fraction of the full circle.
    ColorHSL(float h, float s, float l);

    ColorValueBaseRef<false> hue() { return ColorValueBaseRef<false>(h); }
    ColorValueBaseRef<false> saturation() { return ColorValueBaseRef<false>(s); }
    ColorValueBaseRef<false> lightness() { return ColorValueBaseRef<false>(l); }

    ColorRGB toRGB() const;

private:
    float h = 0;
    float s = 0;
    float l = 0;
};

} // namespace libp

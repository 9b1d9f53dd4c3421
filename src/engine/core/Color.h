#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

constexpr int Opaque = 255;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

/// Alpha is straight in every colour that the engine takes or gives; only the renderer premultiplies.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = Opaque;

    constexpr Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

/// Channels from 0 to 1.
struct RgbaF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

constexpr Rgba withAlpha(Rgb color, int alpha = Opaque)
{
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(std::clamp(alpha, 0, Opaque))};
}

/// Channels outside 0 to 1 are clamped.
constexpr Rgba toRgba(RgbaF color)
{
    const auto byte = [](float channel) {
        const float halfUp = std::clamp(channel, 0.F, 1.F) * 255 + 0.5F;
        return static_cast<std::uint8_t>(halfUp);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The rounded product of two channels.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second)
{
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Rgba modulate(Rgba first, Rgba second)
{
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b),
            modulate(first.a, second.a)};
}

namespace colors {
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgba Transparent{0, 0, 0, 0};
} // namespace colors

} // namespace engine

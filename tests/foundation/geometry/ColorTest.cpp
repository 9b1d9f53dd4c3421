#include "foundation/geometry/Color.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace libp;

namespace {

using Channels = std::array<float, 3>;

Channels channels(ColorRGB color)
{
    return {color.red(), color.green(), color.blue()};
}

Channels channels(ColorHSL color)
{
    return {color.hue(), color.saturation(), color.lightness()};
}

void expectNear(const Channels& actual, const Channels& expected)
{
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "channel " << i;
}

} // namespace

TEST(Color, EveryChannelIsHeldBetweenZeroAndOne)
{
    ColorRGB color(1.5f, -0.2f, 0.5f);
    EXPECT_EQ(channels(color), (Channels{1, 0, 0.5f}));

    color.green() = 2;
    color.blue() = -1;
    EXPECT_EQ(channels(color), (Channels{1, 1, 0}));

    color.red() = std::nanf("");
    EXPECT_TRUE(std::isnan(color.red()));
    EXPECT_EQ(channels(ColorHSL(-3, 7, 0.25f)), (Channels{0, 1, 0.25f}));
}

TEST(Color, RgbAndHslNameTheSameColours)
{
    const std::pair<Channels, Channels> cases[] = {
        {{1, 0, 0}, {0, 1, 0.5f}},
        {{0, 1, 0}, {1.0f / 3, 1, 0.5f}},
        {{0, 0, 1}, {2.0f / 3, 1, 0.5f}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{0.3f, 0.3f, 0.3f}, {0.5f, 0, 0.3f}},
        {{1, 0, 0.5f}, {11.0f / 12, 1, 0.5f}},
        {{0.2f, 0.6f, 0.4f}, {5.0f / 12, 0.5f, 0.4f}},
        {{0.9f, 0.8f, 0.1f}, {7.0f / 48, 0.8f, 0.5f}},
        {{1, 0.8f, 0.6f}, {1.0f / 12, 1, 0.8f}},
    };
    for (const auto& [rgb, hsl] : cases) {
        SCOPED_TRACE(testing::Message() << rgb[0] << ", " << rgb[1] << ", " << rgb[2]);
        const ColorRGB color(rgb[0], rgb[1], rgb[2]);
        const ColorHSL converted(hsl[0], hsl[1], hsl[2]);
        // A grey has no hue of its own, so only the way to RGB is checked for the second grey.
        if (hsl[0] == 0 || hsl[1] != 0)
            expectNear(channels(color.toHSL()), hsl);
        expectNear(channels(converted.toRGB()), rgb);
        expectNear(channels(color.toHSL().toRGB()), rgb);
    }
}

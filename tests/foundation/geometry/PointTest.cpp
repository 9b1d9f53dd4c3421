#include "foundation/geometry/Point.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/geometry/Color.h"
#include "foundation/geometry/PercentBase.h"
#include "foundation/geometry/PolarPoint.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/SlopedPoint.h"
#include "foundation/geometry/intpol.h"
#include "foundation/geometry/random.h"
#include "support/ErrorMatchers.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <unordered_set>

using namespace libp;
using PointF = Point<float>;

TEST(Point, RoundingNoiseDoesNotMakeANewKey)
{
    EXPECT_EQ(PointF(1.00002f, 2), PointF(1, 2));
    EXPECT_NE(PointF(1.0001f, 2), PointF(1, 2));
    EXPECT_EQ((std::unordered_set<PointF>{{0.5f, 0.5f}, {0.50001f, 0.5f}, {0.5f, -0.5f}}.size()), 2u);
    EXPECT_EQ(Point(1, -1).hash(), 0x1'FFFF'FFFFu);
}

TEST(Point, MeasuresAndTurns)
{
    constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
    EXPECT_EQ(PointF(4, 6).dist({1, 2}), 5);
    EXPECT_EQ(PointF().manhattanDist({-1, 2}), 3);
    EXPECT_EQ(PointF().normalize(), PointF(1, 0));
    EXPECT_EQ(PointF(2, 0).rotate(QuarterTurn), PointF(0, 2));
    EXPECT_EQ(PolarPoint(3, -QuarterTurn).toFloatPoint(), PointF(0, -3));
    EXPECT_EQ(PolarPoint(PointF(3, 4)).toFloatPoint(), PointF(3, 4));

    const SlopedPoint<45> sloped(PointF(1, 1));
    EXPECT_EQ(PointF(sloped.x, sloped.y), PointF(std::sqrt(2.0f), 0));
    EXPECT_EQ(sloped.toFloatPoint(), PointF(1, 1));
}

TEST(Point, IsWrittenAndReadAsText)
{
    shared_buf text;
    EXPECT_EQ(PointF(1.5f, -2).serialize(text), 10);
    EXPECT_EQ(Point(3, 12).serialize(text), 4);
    EXPECT_EQ(std::string(text.current() - 14, 14), "1.50#-2.003#12");

    PointF position;
    EXPECT_EQ(position.deserialize("1.50#-2.00"), 10);
    EXPECT_EQ(position, PointF(1.5f, -2));
    Point<int> cell;
    EXPECT_EQ(cell.deserialize("3,4xyz"), 3);
    EXPECT_EQ(cell, Point(3, 4));
}

TEST(Point, NamesTheTextItCannotRead)
{
    const std::string invalid = "PointParser::parse() input is not valid! - ";
    for (const auto& [text, rest] : {std::pair("3", ""), {"#4", "#4"}, {"3#", ""}, {"3#x", "x"}})
        EXPECT_ERROR(Point<int>().deserialize(text), invalid + rest);
    EXPECT_ERROR(PointF().deserialize("3#4"), invalid + "3#4");
    EXPECT_ERROR(PointF().deserialize(nullptr), "Point::deserialize() input is null.");
}

TEST(Rect, OwnsItsEdges)
{
    const Rect<float> rect(1, 1, 2, 1);
    EXPECT_TRUE(rect.contains(1, 1));
    EXPECT_TRUE(rect.contains(3, 2));
    EXPECT_FALSE(rect.contains(3.001f, 2));
    EXPECT_FALSE(rect.contains(2, 0.999f));
}

TEST(intpol, CurvesEaseBetweenTheirEndsAndClampOutside)
{
    const std::tuple<int, float, float> curves[]{{intpol_linear, 2.5f, 7.5f}, {intpol_u, 4.375f, 9.375f},
                                                 {intpol_d, 0.625f, 5.625f},  {intpol_ud, 3.75f, 6.25f},
                                                 {intpol_du, 1.25f, 8.75f},   {7, 2.5f, 7.5f}};
    for (const auto& [type, early, late] : curves) {
        for (const auto& [t, expected] :
             {std::pair(-1.0f, 0.0f), {0.25f, early}, {0.75f, late}, {2.0f, 10.0f}})
            EXPECT_FLOAT_EQ(intpol(0, 10, t, static_cast<intpol_type>(type)), expected)
                << type << " at " << t;
    }
}

TEST(random, CoversItsRangeAndRepeatsAfterASeed)
{
    const auto draw = [](unsigned seed) {
        seed_random(seed);
        std::pair<std::set<int>, std::set<float>> drawn;
        for (int i = 0; i < 100; ++i) {
            drawn.first.insert(libp::rand(2));
            drawn.second.insert(randf(5));
        }
        return drawn;
    };
    const auto [whole, fractional] = draw(1);
    EXPECT_EQ(whole, (std::set{0, 1, 2}));
    EXPECT_GE(*fractional.begin(), 0);
    EXPECT_NEAR(*fractional.rbegin(), 4.75, 0.25);
    EXPECT_EQ(draw(1).second, fractional);
    EXPECT_NE(draw(2).second, fractional);
}

TEST(PercentBase, AnIntegerIsRawAndAFloatIsAFraction)
{
    using Permille = PercentBase<int, float, 1000>;
    EXPECT_EQ(Permille(0.25f).value(), 250);
    EXPECT_EQ(Permille(-0.0625).value(), -63);
    EXPECT_EQ(Permille(3e6f).value(), std::numeric_limits<int>::max());
    EXPECT_EQ(Permille(-3e6f).value(), std::numeric_limits<int>::min());
    EXPECT_EQ(Permille(3e6).value(), std::numeric_limits<int>::max());
    EXPECT_EQ(Permille(-3e6).value(), std::numeric_limits<int>::min());
    EXPECT_EQ((PercentBase<int, float, 10000>(2500).ratio()), 0.25f);
    EXPECT_EQ((Permille(100) + 0.5f - 350).ratio(), 0.25f);
    EXPECT_LT(Permille(1), Permille(1.0f));
}

TEST(Color, ClampsItsChannels)
{
    ColorRGB color(1.5f, -0.2f, 0.5f);
    EXPECT_EQ(color.red(), 1);
    EXPECT_EQ(color.green(), 0);
    color.blue() = 2;
    color.green() = color.blue();
    EXPECT_EQ(color.green(), 1);
}

TEST(Color, ConvertsToHslAndBack)
{
    const float colors[][6]{{1, 0, 0, 0, 1, 0.5f},
                            {0, 1, 0, 1 / 3.0f, 1, 0.5f},
                            {0, 0.25f, 0.5f, 7 / 12.0f, 1, 0.25f},
                            {0.9f, 0.5f, 0.7f, 11 / 12.0f, 2 / 3.0f, 0.7f},
                            {0.3f, 0.3f, 0.3f, 0, 0, 0.3f}};
    for (const auto& row : colors) {
        ColorHSL hsl = ColorRGB(row[0], row[1], row[2]).toHSL();
        ColorRGB rgb = hsl.toRGB();
        const float actual[]{rgb.red(), rgb.green(),      rgb.blue(),
                             hsl.hue(), hsl.saturation(), hsl.lightness()};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(actual[i], row[i], 1e-5) << "column " << i;
    }
}

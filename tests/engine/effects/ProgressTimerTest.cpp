/*
 * Reads a round progress display like a clock: dial() probes twelve points around the centre and
 * returns a string that shows which of them the picture covers. Comparing strings checks
 * direction, start and extent of the sweep together.
 */
#include "engine/effects/ProgressTimer.h"

#include "foundation/geometry/PolarPoint.h"
#include "support/EngineFixture.h"

#include <numbers>

namespace engine {
namespace {

class ProgressTimers : public EngineFixture {
protected:
    ProgressTimers() : EngineFixture({200, 200}, {200, 200}) {}

    ProgressTimer* addTimer(const SpriteFrame& picture)
    {
        ProgressTimer* timer = scene().addChild(ProgressTimer::create(picture));
        timer->setPosition(center);
        return timer;
    }

    /// A character for each hour of the dial, from twelve on: # where the picture shows.
    std::string dial()
    {
        std::string marks;
        for (int hour = 0; hour < 12; ++hour) {
            // Hour 0 is probed at 75 degrees, halfway between twelve and one o'clock, and each
            // further hour 30 degrees clockwise. Staying between the hours keeps the points off
            // the edges at 25 and 50 percent.
            const float angle = std::numbers::pi_v<float> * (2.5F - static_cast<float>(hour)) / 6;
            marks += shows(center + libp::PolarPoint(40, angle).toFloatPoint(), colors::White) ? '#' : '.';
        }
        return marks;
    }

    const Vec2 center{100, 100};
};

TEST_F(ProgressTimers, SweepClockwiseFromTheTop)
{
    ProgressTimer* timer = addTimer(SpriteFrame::of(Texture::white(), {0, 0, 160, 100}));
    EXPECT_EQ(dial(), "############");

    // 58 percent is about 209 degrees, which passes the seventh point at 195 but not the eighth at
    // 225. Values outside 0 to 100 act like the nearest end.
    const std::pair<float, const char*> cases[] = {
        {-5, "............"}, {0, "............"},  {9, "#..........."},  {25, "###........."},
        {50, "######......"}, {58, "#######....."}, {92, "###########."}, {140, "############"}};
    for (const auto& [percentage, marks] : cases) {
        timer->setPercentage(percentage);
        EXPECT_EQ(dial(), marks) << percentage;
    }
}

TEST_F(ProgressTimers, TurnAboutTheCentreOfTheUntrimmedPicture)
{
    const SpriteFrame lowerHalf{
        .texture = Texture::white(), .rect = {0, 0, 100, 45}, .margin = {0, 55}, .size = {100, 100}};

    addTimer(lowerHalf)->setPercentage(58);

    // The sweep covers hours 0 to 6 and the picture's lower part hours 3 to 8, so 3 to 6 remain.
    EXPECT_EQ(dial(), "...####.....");
}

} // namespace
} // namespace engine

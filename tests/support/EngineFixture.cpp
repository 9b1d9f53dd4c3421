/*
 * Runs the engine off screen for tests, which send input, step frames and look at single pixels.
 * Input goes to the dispatcher at once, while time passes only through step, which calls the
 * beforeFrame hook ahead of each frame. Colour checks capture a picture and convert the world
 * point to a pixel of it. The PrintTo functions give GoogleTest readable values for its failure
 * messages.
 */
#include "support/EngineFixture.h"

#include "engine/images/Image.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

namespace engine {

void PrintTo(const Rgb& color, std::ostream* out)
{
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

void PrintTo(const Rgba& color, std::ostream* out)
{
    *out << testing::PrintToString(color.rgb()) << " at alpha " << +color.a;
}

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

} // namespace engine

using namespace engine;

EngineFixture::EngineFixture(PixelSize window, Size design) : director({.size = window, .offscreen = true})
{
    director.setDesignSize(design, Fit::Letterbox);
    director.runScene(Scene::create());
    director.step(0);
}

void EngineFixture::step(int frames, float seconds)
{
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(seconds);
        director.step(seconds);
    }
}

void EngineFixture::stepFor(float seconds)
{
    // Without this a quotient such as 6.0000005, from a time of 0.1 s, would round up to seven
    // frames and not six. A real remainder still counts: 0.11 s is 6.6 frames and runs seven.
    constexpr float RoundingNoise = 0.001F;
    step(static_cast<int>(std::ceil(seconds / Director::FrameSeconds - RoundingNoise)));
}

void EngineFixture::tap(Vec2 location)
{
    input().touchBegan(location);
    input().touchEnded(location);
}

void EngineFixture::press(Key key)
{
    input().keyPressed(key);
    input().keyReleased(key);
}

Rgb EngineFixture::pixelAt(Vec2 location)
{
    const Image frame = director.capture();
    // A point on the corner of four pixels means the upper right one, however the sums round.
    const Vec2 place = director.getScreen().toPixels().apply(location) + Vec2(0.01F, 0.01F);
    const int x = static_cast<int>(std::floor(place.x));
    // World points count upwards from the bottom and picture rows downwards from the top, so in a
    // picture 750 high, row 0 from below is row 749.
    const int y = frame.getHeight() - 1 - static_cast<int>(std::floor(place.y));
    if (x < 0 || y < 0 || x >= frame.getWidth() || y >= frame.getHeight()) {
        ADD_FAILURE() << "(" << location.x << ", " << location.y << ") is outside the window";
        return {};
    }
    const auto pixel = frame.pixel(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

testing::AssertionResult EngineFixture::shows(Vec2 location, Rgb expected, int tolerance)
{
    const Rgb seen = pixelAt(location);
    // The channel that is furthest off decides. (10, 20, 30) against (12, 20, 27) differs by 3 and
    // fails at a tolerance of 2.
    const int difference = std::max(
        {std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
    return testing::AssertionResult(difference <= tolerance)
           << "(" << location.x << ", " << location.y << ") shows " << testing::PrintToString(seen)
           << ", compared with " << testing::PrintToString(expected);
}

void EngineFixture::saveScreenshot(const std::string& name)
{
    if (const char* folder = std::getenv("QUANTIVER_SCREENSHOTS"))
        director.capture().savePng(std::string(folder) + "/" + name + ".png");
}

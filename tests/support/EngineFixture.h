#pragma once

#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>

namespace engine {
void PrintTo(const Rgb& color, std::ostream* out);
void PrintTo(const Rgba& color, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
} // namespace engine

/// The real engine off screen, with an empty scene running on black. Nothing is drawn until a test looks.
class EngineFixture : public testing::Test {
public:
    static constexpr engine::Size DesignSize{1334, 750};

    explicit EngineFixture(engine::PixelSize window = {1334, 750}, engine::Size design = DesignSize);

    engine::Node& scene() { return *director.getRunningScene(); }
    engine::EventDispatcher& input() { return director.getEventDispatcher(); }

    void step(int frames = 1, float seconds = engine::Director::FrameSeconds);
    /// Steps whole frames of 1/60 s until at least `seconds` have passed.
    void stepFor(float seconds);

    /// A touch down and up at a world point, or a key down and up; neither steps.
    void tap(engine::Vec2 location);
    void press(engine::Key key);

    /// Draws and returns the colour at a world point.
    engine::Rgb pixelAt(engine::Vec2 location);
    /// Whether each channel at a world point is within `tolerance` of `expected`.
    testing::AssertionResult shows(engine::Vec2 location, engine::Rgb expected, int tolerance = 2);
    /// Writes the frame to "<name>.png" in the folder that QUANTIVER_SCREENSHOTS names, if that is set.
    void saveScreenshot(const std::string& name);

protected:
    /// Called before each frame of `step`, for fixtures that keep clocks of their own in time with it.
    virtual void beforeFrame(float /*seconds*/) {}

    engine::Director director;
};
